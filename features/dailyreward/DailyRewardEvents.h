#pragma once

namespace Zorvik::Features::Rewards::DailyReward {

// An advert reward of the day was granted; `index` is its 0-based position.
struct AdRewardClaimedEvent {
    int index = 0;
};

// Progress toward one advert reward.
struct AdsProgressEvent {
    int rewardIndex = 0;
    int currentWatchedCount = 0;
    int requiredCount = 0;
    bool canClaim = false;
};

// How an item of the daily reward panel shows.
enum class RewardState { Claimed = 0, ReadyToClaim = 1, Locked = 2 };

}  // namespace Zorvik::Features::Rewards::DailyReward
