#pragma once

#include <string>
#include <vector>

namespace Zorvik::Features::StarChest {

// The chest's save record under "STAR_CHEST_DATA", as compact JSON.
struct SerializableStarChestData {
    enum class Parse { Record, NoRecord, NotRecord };

    int currentProgress = 0;
    int currentGoalAmount = 0;
    std::vector<int> currentRewardIndices;

    // "hasUnclaimedReward" is always written as false.
    std::string ToJson() const;
    // NoRecord for "null"; NotRecord for text that is not JSON or whose
    // fields have the wrong kinds or ranges; `why` says what was wrong.
    static Parse FromJson(const std::string& text, SerializableStarChestData& out, std::string& why);
};

}  // namespace Zorvik::Features::StarChest
