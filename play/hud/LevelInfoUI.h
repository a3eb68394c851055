#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// The level display and level clock, as level play calls it. The level
// scene finds it through the ServiceLocator; until a display registers
// itself those calls are skipped.
class LevelInfoUI : public Zorvik::Platform::Component {
public:
    // The first call of a level starts the clock.
    virtual void StartCountDown() = 0;
    // The goal text: served over total.
    virtual void UpdateMealRemaining(int mealsComplete) = 0;
    // The level's goal: the pieces to serve.
    virtual float MealCount() const = 0;
};

}  // namespace Emberlane
