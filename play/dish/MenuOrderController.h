#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "play/meal/MealController.h"

namespace Emberlane {

// Counts the served pieces against the level's goal, fills the goal bar and
// ends the level once: the dish that serves the last piece sets
// InputController::IsEndGame and asks for the win popup one second later,
// exactly once, whatever dishes follow. Once the failed panel has paid, a
// later dish still leaves the board but counts for nothing: not served, not
// on the goal bar, no win. A revive offer up at the win is withdrawn and a
// booster purchase popup up at the win closes unpaid.
class MenuOrderController final : public Zorvik::Platform::Component {
public:
    static constexpr double kWinPopupDelay = 1.0;

    std::string DishCompleteTmp;  // template key
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> dishContainer;
    int mealsComplete = 0;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> mealBarFillAmount;

    void CompleteDish(const std::vector<Zorvik::Platform::Handle<MealController>>& meals);
    // The goal: the level display's count, or the level's own when no display is registered.
    float MealCount() const;
    bool LevelEnded() const { return ended_; }

protected:
    void Awake() override;
    void Start() override;

private:
    float ownGoal_ = 0;
    bool ended_ = false;
};

}  // namespace Emberlane
