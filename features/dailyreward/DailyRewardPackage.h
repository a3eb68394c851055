#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "features/dailyreward/AdsRewardsPackage.h"
#include "features/rewards/RewardEntries.h"
#include "platform/assets/DataAsset.h"

namespace Zorvik::Features::Rewards::DailyReward {

// One day's package, editor data under the label "daily_reward_packages":
// a free reward ("freeReward", may be null) and an ordered row of advert
// rewards ("adRewards": each {"reward": ..., "requiredAdsCount": n}). The
// rewards are made on first use; an advert entry whose reward names nothing
// loaded keeps its place with no reward.
class DailyRewardPackage final : public Platform::DataAsset {
public:
    const std::shared_ptr<IRewardable>& FreeReward() const;
    const std::vector<AdsRewardsPackage>& AdRewards() const;
    // Replaces the contents (tests and tools).
    void Set(std::shared_ptr<IRewardable> freeReward, std::vector<AdsRewardsPackage> adRewards);

protected:
    void Read(const Platform::AssetReader& in) override;

private:
    void Make() const;

    RewardEntries freeEntry_;
    std::vector<RewardEntries> adEntries_;
    std::vector<int> adCounts_;
    mutable bool made_ = false;
    mutable std::shared_ptr<IRewardable> freeReward_;
    mutable std::vector<AdsRewardsPackage> adRewards_;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
