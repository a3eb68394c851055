/*
 * Turns a look's sizes into world-unit edges and works out how many rows and columns fit between
 * them. Of derives the free area from the camera size and the strips at the top and bottom. The
 * fit tests measure from GridOrigin, the same point the level's grid is moved to, so the limits
 * match what is shown.
 */
#include "play/board/BoardLayout.h"

#include <algorithm>

#include "platform/ads/AdBannerStrip.h"
#include "platform/ui/Canvas.h"
#include "play/dish/DishTemplates.h"
#include "play/hud/LevelHudBuild.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
// Far past any screen; the search for the limits stops here.
constexpr int kMostCells = 1000;

template <class Fits>
int Most(Fits fits) {
    // Stops at the first count that fails; this suits the fit tests because a larger board only
    // moves its edges outward.
    int n = 0;
    while (n < kMostCells && fits(n + 1)) ++n;
    return n;
}
}  // namespace

BoardLayout::BoardLayout(P::Vec2 cellSize, P::Vec2 cellGap, float centreY, Area free)
    : cellSize_(cellSize), pitch_(cellSize + cellGap), centreY_(centreY), free_(free) {}

BoardLayout::BoardLayout(P::Vec2 cellSize, P::Vec2 cellGap, float centreY)
    : BoardLayout(cellSize, cellGap, centreY, Area()) {}

BoardLayout BoardLayout::Of(const LevelLook& look) {
    const P::Vec2 screen = P::Canvas::kDefaultReference;  // canvas units
    // The view is 2 * cameraSize high: with a size of 10 and a reference height of 2000, one
    // canvas unit is 0.01 world units.
    const float unit = 2 * look.cameraSize / screen.y;   // world units per canvas unit
    const float hud = std::max(DishTemplates::kTopPanelHeight, LevelHudBuild::kCountersTop + LevelHudBuild::kCounterHeight);
    Area free;
    free.right = screen.x / 2 * unit;
    free.left = -free.right;
    free.top = look.cameraSize - hud * unit;
    free.bottom = -look.cameraSize + P::AdBannerStrip::kHeight * unit;
    return BoardLayout(look.cellSize, {}, look.boardCentreY, free);
}

BoardLayout BoardLayout::OfContent(const std::filesystem::path& contentDirectory) {
    return Of(LevelLook::Load(contentDirectory));
}

P::Vec3 BoardLayout::GridOrigin(int rows) const {
    // n rows span n * pitch - gap, as no gap follows the last row. With cells 2 high, a gap of 0.5
    // and 3 rows that is 7, so the origin lies 3.5 above the centre.
    const float gapY = pitch_.y - cellSize_.y;
    return {-cellSize_.x / 2, centreY_ + (static_cast<float>(rows) * pitch_.y - gapY) / 2, 0};
}

bool BoardLayout::ColumnsFit(int columns) const {
    // Column c covers grid cell c - 1: [(c - 1) * pitch, (c - 1) * pitch + size] from the origin.
    const float origin = GridOrigin(1).x;
    // The left edge is the same for every count, so added columns extend the board to the right
    // only. With cells 2 wide and no gap, three columns run from -3 to 3 and four from -3 to 5.
    const float left = origin - pitch_.x;
    const float right = origin + static_cast<float>(columns - 2) * pitch_.x + cellSize_.x;
    return columns >= 1 && left >= free_.left && right <= free_.right;
}

bool BoardLayout::RowsFit(int rows) const {
    // Row r covers grid cell r, counted down from the origin.
    const float top = GridOrigin(rows).y;
    const float bottom = top - static_cast<float>(rows - 1) * pitch_.y - cellSize_.y;
    return rows >= 1 && top <= free_.top && bottom >= free_.bottom;
}

BoardLimits BoardLayout::Limits() const {
    return {Most([this](int n) { return ColumnsFit(n); }), Most([this](int n) { return RowsFit(n); })};
}

}  // namespace Emberlane
