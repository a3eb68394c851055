#include "lobby/ranking/RankingListRows.h"

#include "lobby/ranking/RankingLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace Emberlane {

using namespace Zorvik::Platform;

float RankingListRows::Height(int rows) {
    // The padding at either end is one row spacing, so no sliver of the next row shows.
    return (rows + 1) * RankingLook::kRowSpacing + rows * RankingLook::kRowHeight;
}

void RankingListRows::Fit(int rows) {
    auto* rect = list.Get();
    if (!rect) return;
    const Vec2 size{rect->SizeDelta().x, Height(rows)};
    rect->SetSizeDelta(size);
    if (auto* image = well.Get()) image->SetSprite(UiBuild::Rounded("rank.well", size, RankingLook::kWellRadius));
    if (auto* cover = bottomCover.Get())
        cover->SetAnchoredPosition({0, rect->AnchoredPosition().y - size.y});
}

}  // namespace Emberlane
