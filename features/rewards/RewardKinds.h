#pragma once

#include "platform/routine/Routine.h"

namespace Zorvik::Features::Rewards {

// What rewards read from data need before they can be made.
class RewardKinds {
public:
    // Ends once the inventory's item kinds are in (at once without an inventory).
    static Platform::WaitAwaiter Loaded();
};

}  // namespace Zorvik::Features::Rewards
