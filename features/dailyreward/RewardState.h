#pragma once

namespace Zorvik::Features::Rewards::DailyReward {

// How an item of the daily reward panel shows.
enum class RewardState { Claimed = 0, ReadyToClaim = 1, Locked = 2 };

}  // namespace Zorvik::Features::Rewards::DailyReward
