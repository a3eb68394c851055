/*
 * Works out the chest's progress and turns its drawn indices into rewards. The configuration that
 * owns the pool is passed in by the caller and not kept here.
 */
#include "features/starchest/StarChestData.h"

#include "features/starchest/StarChestConfig.h"

namespace Zorvik::Features::StarChest {

float StarChestData::ProgressPercent() const {
    if (currentGoalAmount_ <= 0) return 0;
    return static_cast<float>(CurrentProgress()) / static_cast<float>(currentGoalAmount_);
}

void StarChestData::ResetForNewGoal(int newGoalAmount, const std::vector<int>& newRewardIndices) {
    currentGoalAmount_ = newGoalAmount;
    currentRewardIndices_ = newRewardIndices;
}

std::vector<std::shared_ptr<Rewards::IRewardable>> StarChestData::GetCurrentRewards(
    const StarChestConfig* config) const {
    // With no indices the configuration is not asked, so its pool is not built for nothing.
    if (!config || currentRewardIndices_.empty()) return {};
    return config->GetRewardsByIndices(currentRewardIndices_);
}

}  // namespace Zorvik::Features::StarChest
