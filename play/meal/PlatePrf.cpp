/*
 * Draws the pieces of one level set on a waiting plate and can deal new kinds into that set. The
 * set is reached through a reference that may come up empty, so the methods that read it check it
 * first. In a set 0 is an empty position, a negative id is a hidden piece, and a frozen piece is
 * its kind plus an offset.
 */
#include "play/meal/PlatePrf.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/tween/TweenManager.h"
#include "play/grill/GrillMachineUI.h"
#include "play/meal/MealSprites.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

bool PlatePrf::CarriesPiece() const {
    const MealData* set = GetMealData();
    if (!set) return false;
    for (int id : set->meals)
        if (id != 0) return true;
    return false;
}

void PlatePrf::Setup(LevelSetRef mealData, GrillMachineUI& machineUI, bool /*firstInit*/) {
    mealData_ = std::move(mealData);
    machineUI_ = P::Handle<GrillMachineUI>(machineUI);
    const MealData* set = GetMealData();
    if (!set) return;
    // Stops at the shorter of the two lists, so positions beyond the plate's pictures are not
    // drawn.
    for (std::size_t i = 0; i < set->meals.size() && i < sprMeal.size(); ++i) {
        const int id = set->meals[i];
        auto* r = sprMeal[i].Get();
        if (!r || id == 0) continue;
        r->SetSprite(id < 0 ? MealSprites::Hidden() : MealSprites::Of(MealId::Kind(id)));
        if (i < freezeSprites.size())
            if (auto* ice = freezeSprites[i].Get()) ice->SetActive(MealId::IsFrozen(id));
    }
}

void PlatePrf::ShowMeal(bool show) {
    if (auto* c = plateContainer.Get()) c->SetActive(show);
}

void PlatePrf::SetDepth(int n) {
    // Plate 0 draws on layer 90, plate 1 on 89 and plate 2 on 88.
    for (auto* r : gameObject().GetComponentsInChildren<P::SpriteRenderer>(true)) r->SetSortingLayer(kTopSortingLayer - n);
}

void PlatePrf::UpdateIDMeal(std::stack<int>& stackIDs) {
    MealData* set = GetMealData();
    GrillMachineUI* grill = MachineUI();
    if (!set || !grill) return;
    // Writes through the reference into the set itself, so whoever reads the set later gets the
    // new kinds. Empty positions take nothing from the stack, and once it runs out the remaining
    // ids stay as they are.
    for (int& id : set->meals) {
        if (id == 0 || stackIDs.empty()) continue;
        const int kind = stackIDs.top();
        stackIDs.pop();
        // The new kind keeps the old state: a hidden piece dealt kind 4 becomes -4, a plain one
        // becomes 4.
        id = MealId::IsFrozen(id) ? kind + MealId::kFrozenOffset : (MealId::IsHidden(id) ? -kind : kind);
    }
    Setup(mealData_, *grill, false);
}

void PlatePrf::Destroy() {
    auto& tweens = engine().Service<P::TweenManager>();
    // The fade takes 0.4 s and ends at alpha 0.2, inside the 0.5 s before the object is destroyed.
    if (auto* r = plateSprite.Get())
        tweens.To(*r, [](P::SpriteRenderer& s) { return s.Color().a; },
                  [](P::SpriteRenderer& s, float a) { s.SetAlpha(a); }, 0.2f, 0.4);
    engine().Destroy(gameObject(), 0.5);
}

}  // namespace Emberlane
