#pragma once

#include <memory>
#include <vector>

#include "features/dailyreward/DailyRewardPackage.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The daily reward's packages: every asset of the label
// "daily_reward_packages", in catalog order (the saved package position
// refers to it).
class DailyRewardPool final : public Platform::Component {
public:
    static constexpr const char* addressableKey = "daily_reward_packages";

    const std::vector<std::shared_ptr<DailyRewardPackage>>& RewardPackages() const { return rewardPackages_; }
    bool IsLoaded() const { return isLoaded_; }

    // Loads the packages once; a failure is logged and leaves the pool unloaded.
    Platform::Routine LoadRewardPackages();
    // Takes these packages as loaded (tests and tools).
    void SetPackages(std::vector<std::shared_ptr<DailyRewardPackage>> packages);

private:
    std::vector<std::shared_ptr<DailyRewardPackage>> rewardPackages_;
    bool isLoaded_ = false;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
