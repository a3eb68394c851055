#pragma once

namespace Zorvik::Features::Rewards::DailyReward {

// Progress toward one advert reward.
struct AdsProgressEvent {
    int rewardIndex = 0;
    int currentWatchedCount = 0;
    int requiredCount = 0;
    bool canClaim = false;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
