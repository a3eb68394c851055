#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Emberlane {

// The saved records of the building progression, as compact JSON. Reading
// gives none, with an error logged, for text that is not such a record; a
// building record's count that is not a whole number of 0 or more reads as
// 0, with a warning, and the other counts are kept.
struct BuildingManagerSaveData {
    int currentBuildingIndex = 0;
    bool isLastBuildingCompleted = false;

    std::string ToJson() const;
    static std::optional<BuildingManagerSaveData> FromJson(const std::string& key, const std::string& text);
};

struct BuildingSaveData {
    std::vector<int> buildingPartCurrentBricks;
    // The parts (by index) that are full but whose completion has not run
    // yet; written only when there is one.
    std::vector<int> buildingPartsToComplete;

    std::string ToJson() const;
    static std::optional<BuildingSaveData> FromJson(const std::string& key, const std::string& text);
};

struct BuildingPartSaveData {
    int currentBricks = 0;
    bool toComplete = false;
};

}  // namespace Emberlane
