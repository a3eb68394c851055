#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The five grill templates, one per kind, and the dish-complete effect.
class GrillTemplates {
public:
    static constexpr const char* kMatch3 = "Grill.Match3";
    static constexpr const char* kSingle = "Grill.Single";
    static constexpr const char* kWatchAds = "Grill.WatchAds";
    static constexpr const char* kFoodUnlock = "Grill.FoodUnLock";
    static constexpr const char* kNumberUnlock = "Grill.NumberUnlock";
    static constexpr const char* kCompleteVfx = "Fx.DishComplete";
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
