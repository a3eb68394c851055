#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The dish, the star trail and the level display's goal and combo panel.
class DishTemplates {
public:
    static constexpr const char* kDish = "Dish";
    static constexpr const char* kStarTrail = "StarTrail";
    static constexpr const char* kHud = "LevelHud";
    static constexpr int kHudSortingOrder = 10;
    static constexpr float kTopPanelHeight = 230;  // canvas units, from the screen's top
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
