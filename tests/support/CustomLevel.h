#pragma once

#include <array>
#include <optional>
#include <vector>

#include "play/level/LevelData.h"

namespace Emberlane::Testing {

// Levels made by a test: grills by kind with their start set and plates
// (the first plate is the next to come).
struct CustomLevel {
    static GrillMachineData Machine(GrillMachineType type, std::vector<std::array<int, 3>> sets, int lock = 0) {
        GrillMachineData m;
        m.Type = type;
        m.LockMech = lock;
        m.listSet.clear();
        for (auto& s : sets) m.listSet.push_back(MealData{s});
        return m;
    }
    static LevelData Level(std::vector<std::optional<GrillMachineData>> machines, bool shipper = false, int column = 3) {
        LevelData level;
        level.machineData = std::move(machines);
        level.Column = column;
        level.isHaveShipper = shipper;
        return level;
    }
};

}  // namespace Emberlane::Testing
