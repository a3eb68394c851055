#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// Registers the asset types of the level and meal tables ("LevelConfigSO",
// "MealConfigSO").
class LevelTypes {
public:
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
