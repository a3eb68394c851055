#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"

namespace Zorvik::Features::Rewards::DailyReward {

// A row of milestone images: those below the count show.
class AdRewardMilestones final : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::Image>> milestones;

    void SetMilestones(int milestonesCount);
};

}  // namespace Zorvik::Features::Rewards::DailyReward
