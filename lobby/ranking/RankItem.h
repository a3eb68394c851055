#pragma once

#include "core/ui/scroll/ViewHolderComponent.h"
#include "lobby/ranking/LeaderboardItemModel.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {
class Image;
class TextLabel;
}  // namespace Zorvik::Platform

namespace Emberlane {

// A row of the ranking list: rank, name and score, the name as plain text.
// The top three ranks get a medal colour on their badge.
class RankItem final : public Zorvik::UIComponents::ScrollList::ViewHolderComponent<LeaderboardItemModel> {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> rankTxt;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> nameTxt;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> scoreTxt;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> badge;

    void UpdateView(int index, const LeaderboardItemModel* model) override;
};

}  // namespace Emberlane
