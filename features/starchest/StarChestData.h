#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "platform/rx/ReactiveValue.h"

namespace Zorvik::Features::StarChest {

class StarChestConfig;

// The chest's live state: progress toward the current goal and the drawn
// rewards of that goal, as indices into the configuration's pool.
class StarChestData {
public:
    StarChestData() = default;
    explicit StarChestData(int goal) : currentGoalAmount_(goal) {}

    int CurrentProgress() const { return currentProgress_.Value(); }
    int CurrentGoalAmount() const { return currentGoalAmount_; }
    const std::vector<int>& CurrentRewardIndices() const { return currentRewardIndices_; }
    // Not clamped: 150 of 100 is 1.5; 0 for a goal of 0 or less.
    float ProgressPercent() const;
    bool IsGoalReached() const { return currentGoalAmount_ > 0 && CurrentProgress() >= currentGoalAmount_; }

    // Below 0 stores 0.
    void SetProgress(int amount) { currentProgress_.SetValue(amount < 0 ? 0 : amount); }
    // Keeps the progress.
    void ResetForNewGoal(int newGoalAmount, const std::vector<int>& newRewardIndices);
    void SetRewardIndices(std::vector<int> indices) { currentRewardIndices_ = std::move(indices); }
    std::vector<std::shared_ptr<Rewards::IRewardable>> GetCurrentRewards(const StarChestConfig* config) const;

private:
    Platform::ReactiveValue<int> currentProgress_{0};
    int currentGoalAmount_ = 0;
    std::vector<int> currentRewardIndices_;
};

}  // namespace Zorvik::Features::StarChest
