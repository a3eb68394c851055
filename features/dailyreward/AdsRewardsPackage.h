#pragma once

#include <algorithm>
#include <memory>

#include "economy/rewards/IRewardable.h"

namespace Zorvik::Features::Rewards::DailyReward {

// One advert reward of a daily package: unlocked by its number of
// completed rewarded adverts. A requirement below 1 counts as 1.
class AdsRewardsPackage {
public:
    AdsRewardsPackage() = default;
    AdsRewardsPackage(std::shared_ptr<IRewardable> reward, int requiredAdsCount)
        : reward_(std::move(reward)), requiredAdsCount_(requiredAdsCount) {}

    const std::shared_ptr<IRewardable>& Reward() const { return reward_; }
    int RequiredAdsCount() const { return std::max(1, requiredAdsCount_); }
    bool CanClaim(int watchedCount) const { return watchedCount >= RequiredAdsCount(); }

private:
    std::shared_ptr<IRewardable> reward_;
    int requiredAdsCount_ = 1;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
