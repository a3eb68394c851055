#pragma once

#include <array>

#include "platform/assets/AssetReader.h"

namespace Emberlane {

// The kind of a board cell.
enum class GrillMachineType {
    None = 0,          // the cell stays empty
    Match3 = 1,        // an ordinary grill
    Single = 2,        // holds pieces, never forms a dish
    WatchAds = 3,      // locked until a rewarded advert
    FoodUnLock = 4,    // locked until a dish of one kind
    NumberUnlock = 5,  // locked for a number of dishes
};

inline constexpr std::array<Zorvik::Platform::EnumName<GrillMachineType>, 6> kGrillMachineTypeNames{{
    {"None", GrillMachineType::None},
    {"Match3", GrillMachineType::Match3},
    {"Single", GrillMachineType::Single},
    {"WatchAds", GrillMachineType::WatchAds},
    {"FoodUnLock", GrillMachineType::FoodUnLock},
    {"NumberUnlock", GrillMachineType::NumberUnlock},
}};

inline const auto& EnumNames(GrillMachineType) { return kGrillMachineTypeNames; }

}  // namespace Emberlane
