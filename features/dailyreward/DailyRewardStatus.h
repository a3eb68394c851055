/*
 * Holds one day's progress as plain values, with no checks in the setters. Advert rewards are
 * claimed in order, so a single index, the last one claimed, tells which are done and which comes
 * next. The watched count is kept apart from that index: moving the index does not clear it.
 */
#pragma once

namespace Zorvik::Features::Rewards::DailyReward {

// The day's progress of the daily reward.
class DailyRewardStatus {
public:
    double LastRewardDate() const { return lastRewardDate_; }  // Unix seconds, UTC
    bool HasTakenFreeReward() const { return hasTakenFreeReward_; }
    int LastClaimedAdRewardIndex() const { return lastClaimedAdRewardIndex_; }
    int CurrentWatchedAdsCount() const { return currentWatchedAdsCount_; }

    void SetLastRewardDate(double unixSeconds) { lastRewardDate_ = unixSeconds; }
    void SetHasTakenFreeReward(bool taken) { hasTakenFreeReward_ = taken; }
    void SetLastClaimedAdRewardIndex(int index) { lastClaimedAdRewardIndex_ = index; }
    void SetCurrentWatchedAdsCount(int count) { currentWatchedAdsCount_ = count; }

    // A new day at `now`: nothing taken, no advert counted.
    void Reset(double now);
    // Has no upper bound: it gives 0 at the day's start and the row's length once the last reward
    // is claimed, so test IsNextAdRewardAvailable before indexing with it.
    int GetNextAvailableAdRewardIndex() const { return lastClaimedAdRewardIndex_ + 1; }
    // With 3 rewards, last index 1 gives true and 2 gives false; with 0 rewards the starting -1
    // already gives false.
    bool IsNextAdRewardAvailable(int totalAdRewards) const { return lastClaimedAdRewardIndex_ < totalAdRewards - 1; }
    void IncrementWatchedAds() { ++currentWatchedAdsCount_; }
    void ResetWatchedAds() { currentWatchedAdsCount_ = 0; }
    int GetWatchedAdsCount() const { return currentWatchedAdsCount_; }

private:
    double lastRewardDate_ = 0;
    bool hasTakenFreeReward_ = false;
    int lastClaimedAdRewardIndex_ = -1;
    int currentWatchedAdsCount_ = 0;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
