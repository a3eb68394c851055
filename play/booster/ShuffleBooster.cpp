/*
 * Collects the ids held by the open grills, reduces them to kinds, puts them in random order and
 * hands them to the grills as one stack. CanTrigger and OnTrigger both rest on the same collecting
 * step, so the booster is offered just when there is something to shuffle. Matching waits for a
 * delayed call, which the board is given to await as a dish step.
 */
#include "play/booster/ShuffleBooster.h"

#include <algorithm>
#include <stack>
#include <utility>

#include "core/utilities/ServiceLocator.h"
#include "platform/base/Random.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"
#include "play/level/MealData.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

std::vector<int> ShuffleBooster::Gather() {
    std::vector<int> ids;
    auto* board = ServiceLocator::Get<GameMapUI>();
    if (!board) return ids;
    for (auto& g : board->ListMachine) {
        GrillMachineUI* grill = g.Get();
        if (!grill || !grill->IsOpen) continue;
        for (auto& m : grill->Meals)
            if (MealController* meal = m.Get(); meal && !meal->Served() && meal->IdMeal != 0) ids.push_back(meal->IdMeal);
        for (auto it = grill->StackPlate.rbegin(); it != grill->StackPlate.rend(); ++it)
            if (PlatePrf* plate = it->Get())
                if (const MealData* set = plate->GetMealData())
                    for (int id : set->meals)
                        if (id != 0) ids.push_back(id);
    }
    return ids;
}

bool ShuffleBooster::CanTrigger() const { return !Gather().empty(); }

bool ShuffleBooster::OnTrigger() {
    auto* board = ServiceLocator::Get<GameMapUI>();
    std::vector<int> ids = Gather();
    if (!board || ids.empty()) return false;
    HoldButton(1);
    std::vector<std::pair<float, int>> keyed;
    for (int id : ids) keyed.push_back({P::Random::Value(), MealId::Kind(id)});
    // Sorting by a random key reorders the kinds without losing or doubling one: kinds 5, 6, 7
    // with keys 0.7, 0.1, 0.4 come out as 6, 7, 5, which leaves 5 on top of the stack.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stack<int> kinds;
    for (auto& [key, kind] : keyed) kinds.push(kind);
    for (auto& g : board->ListMachine)
        if (GrillMachineUI* grill = g.Get()) grill->ShuffleItems(kinds);
    std::vector<P::Handle<GrillMachineUI>> grills = board->ListMachine;
    board->AwaitDishStep(engine().Service<P::TweenManager>().DelayedCall(kCoverSeconds, [grills] {
        // Handles are resolved and IsOpen is read when the call fires, not when the booster was
        // used.
        for (auto& g : grills)
            if (GrillMachineUI* grill = g.Get(); grill && grill->IsOpen) grill->CheckMatch();
    }, P::TweenTarget(*this), true));
    return true;
}

}  // namespace Emberlane
