/*
 * Starts a day by returning the progress fields to their initial values and stamping the given
 * moment.
 */
#include "features/dailyreward/DailyRewardStatus.h"

namespace Zorvik::Features::Rewards::DailyReward {

void DailyRewardStatus::Reset(double now) {
    lastRewardDate_ = now;
    hasTakenFreeReward_ = false;
    lastClaimedAdRewardIndex_ = -1;
    currentWatchedAdsCount_ = 0;
}

}  // namespace Zorvik::Features::Rewards::DailyReward
