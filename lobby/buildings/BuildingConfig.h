#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetReader.h"

namespace Emberlane {

// The ordered sequence of building templates (catalog keys); index 0 is the
// first building.
class BuildingConfig {
public:
    std::vector<std::string> buildingPrefabs;

    const std::vector<std::string>& BuildingPrefabs() const { return buildingPrefabs; }
    int TotalBuildingsCount() const { return static_cast<int>(buildingPrefabs.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < TotalBuildingsCount(); }
    // The template key at the index; empty when the index is not valid.
    std::string GetBuildingAtIndex(int index) const {
        return IsValidIndex(index) ? buildingPrefabs[static_cast<std::size_t>(index)] : std::string();
    }

    void Read(const Zorvik::Platform::AssetReader& in) { in.Read("buildingPrefabs", buildingPrefabs); }
};

}  // namespace Emberlane
