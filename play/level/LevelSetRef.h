#pragma once

#include <cstddef>
#include <memory>

#include "play/level/LevelData.h"

namespace Emberlane {

// One set of one entry of a board's own level copy, shared by the grill and
// plate that use it, so changes made through either reach the copy.
struct LevelSetRef {
    std::shared_ptr<LevelData> level;
    std::size_t entry = 0;
    std::size_t set = 0;

    GrillMachineData* Machine() const {
        if (!level || entry >= level->machineData.size() || !level->machineData[entry]) return nullptr;
        return &*level->machineData[entry];
    }
    MealData* Set() const {
        GrillMachineData* m = Machine();
        return m && set < m->listSet.size() ? &m->listSet[set] : nullptr;
    }
};

}  // namespace Emberlane
