#pragma once

#include "platform/EngineFwd.h"

#include "platform/base/Math.h"

namespace Zorvik::Features::Rewards {

// The rewards popup's templates: the popup (hidden, on its own canvas),
// one row and one icon; and the icon for rows of rewards on offer, where a
// reward of one reads "x1".
class RewardPopupTemplates {
public:
    static constexpr const char* kPopup = "ShowRewardPopup";
    static constexpr const char* kLine = "RewardLine";
    static constexpr const char* kIcon = "RewardIconUI";
    static constexpr const char* kOfferIcon = "RewardOfferIconUI";
    static constexpr int kSortingOrder = 900;
    static constexpr int kMaxPerLine = 3;
    static constexpr Platform::Vec2 kIconSize{220, 260};
    static constexpr float kSpacing = 30;

    static void Register(Platform::Engine& engine);
};

}  // namespace Zorvik::Features::Rewards
