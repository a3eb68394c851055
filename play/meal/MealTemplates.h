#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The piece, plate and reveal-effect templates.
class MealTemplates {
public:
    static constexpr const char* kMeal = "Meal";
    static constexpr const char* kPlate = "Plate";
    static constexpr const char* kOpenHiddenVfx = "Fx.OpenHidden";
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
