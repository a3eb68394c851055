/*
 * Shows the first milestonesCount images and hides the rest; 0 or less hides the whole row, and
 * unset handles are skipped.
 */
#include "features/dailyreward/ui/AdRewardMilestones.h"

#include "platform/object/GameObject.h"

namespace Zorvik::Features::Rewards::DailyReward {

void AdRewardMilestones::SetMilestones(int milestonesCount) {
    for (std::size_t i = 0; i < milestones.size(); ++i)
        if (auto* image = milestones[i].Get()) image->gameObject().SetActive(static_cast<int>(i) < milestonesCount);
}

}  // namespace Zorvik::Features::Rewards::DailyReward
