/*
 * Switches the hint hands on and off so that at most one is raised at a time through these
 * methods. Both show calls first ask OtherHandUp, and HideHint lowers the whole set. Hands lists
 * the three handles in one place, so hiding and checking cover the same set.
 */
#include "play/hint/HintHandManager.h"

#include <algorithm>

#include "core/utilities/ServiceLocator.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "play/board/GameMapUI.h"
#include "play/input/InputController.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
bool Shown(const P::Handle<P::GameObject>& hand) {
    const P::GameObject* go = hand.Get();
    return go && go->ActiveSelf();
}
void Show(const P::Handle<P::GameObject>& hand, bool shown) {
    if (auto* go = hand.Get()) go->SetActive(shown);
}
}  // namespace

void HintHandManager::Awake() { ServiceLocator::Register(*this); }

void HintHandManager::HideHint() {
    for (const auto* hand : Hands()) Show(*hand, false);
    if (auto* input = ServiceLocator::Get<InputController>()) input->TimeAfk = 0;
}

// Empty ids (0) are skipped in both loops. A frozen piece on the grill is left out, while ids on
// queued plates count without a freeze check.
int HintHandManager::CountIds() {
    int count = 0;
    auto* board = ServiceLocator::Get<GameMapUI>();
    if (!board) return count;
    for (auto& g : board->ListMachine) {
        const GrillMachineUI* grill = g.Get();
        if (!grill) continue;
        for (auto& m : grill->Meals)
            if (const MealController* meal = m.Get(); meal && !meal->Served() && meal->IdMeal != 0 && meal->BreakFreezeTimes() == 0)
                ++count;
        for (auto& p : grill->StackPlate)
            if (const PlatePrf* plate = p.Get())
                if (const MealData* set = plate->GetMealData())
                    for (int id : set->meals) count += id != 0;
    }
    return count;
}

void HintHandManager::ShowHintNoMove() {
    // An empty handle excludes no raised hand, so a no-move hint already on screen blocks a second
    // one.
    if (OtherHandUp({})) return;
    // With 9 ids the auto-pack hand is certain and no random number is drawn; with 10 the draw
    // decides.
    if (CountIds() < kFewIds || P::Random::Value() <= 0.5f) Show(HintAutoPack, true);
    else Show(HintShuffleBooster, true);
}

void HintHandManager::ShowHintFreezeBooster() {
    // Its own hand is excluded, so a repeated warning just sets it active again.
    if (!OtherHandUp(HintFreezeBooster)) Show(HintFreezeBooster, true);
}

bool HintHandManager::OtherHandUp(const P::Handle<P::GameObject>& hand) const {
    const P::GameObject* mask = BoosterTutorialMask.Get();
    if (mask && mask->ActiveInHierarchy()) return true;
    return std::ranges::any_of(Hands(), [&hand](const auto* other) { return *other != hand && Shown(*other); });
}

bool HintHandManager::AnyShown() const {
    return std::ranges::any_of(Hands(), [](const auto* hand) { return Shown(*hand); });
}

std::array<const P::Handle<P::GameObject>*, 3> HintHandManager::Hands() const {
    return {&HintAutoPack, &HintShuffleBooster, &HintFreezeBooster};
}

}  // namespace Emberlane
