#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The daily reward panel's templates: the panel (dimmed screen, "Daily
// Reward" panel with the free reward card and its countdown, the advert
// row, the milestones and the close button; made hidden) and one advert
// reward card.
class DailyRewardTemplates {
public:
    static constexpr const char* kPanel = "DailyRewardPanel";
    static constexpr const char* kAdItem = "DailyAdRewardItem";
    static constexpr int kSortingOrder = 600;

    static void Register(Platform::Engine& engine);
};

}  // namespace Zorvik::Features::Rewards::DailyReward
