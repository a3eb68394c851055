#pragma once

namespace Zorvik::Features::StarChest {

// One progress update of the star chest.
struct ProgressChangeData {
    int CurrentProgress = 0;
    int GoalAmount = 0;
    float ProgressPercent = 0;
};

}  // namespace Zorvik::Features::StarChest
