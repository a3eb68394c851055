#pragma once

#include <vector>

namespace Zorvik::Features::StarChest {

// A new goal of the star chest with its drawn reward indices.
struct NewGoalData {
    int GoalAmount = 0;
    float ProgressPercent = 0;
    std::vector<int> NewRewardIndices;
};

}  // namespace Zorvik::Features::StarChest
