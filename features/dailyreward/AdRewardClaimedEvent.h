#pragma once

namespace Zorvik::Features::Rewards::DailyReward {

// An advert reward of the day was granted; `index` is its 0-based position.
struct AdRewardClaimedEvent {
    int index = 0;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
