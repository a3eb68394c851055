#pragma once

#include <vector>

#include "play/level/GrillMachineType.h"
#include "play/level/MealData.h"

namespace Emberlane {

// One board cell: its kind, lock value and sets (set 0 on the grill, then
// the queued plates, set 1 first).
struct GrillMachineData {
    GrillMachineType Type = GrillMachineType::None;
    int LockMech = 0;  // the kind for FoodUnLock, the dish count for NumberUnlock
    std::vector<MealData> listSet{MealData{}};

    void Read(const Zorvik::Platform::AssetReader& in) {
        in.Read("Type", Type);
        in.Read("LockMech", LockMech);
        in.Read("listSet", listSet);
    }

    bool operator==(const GrillMachineData&) const = default;
};

}  // namespace Emberlane
