/*
 * Keeps a grill's slots hidden behind a lock that shows the wanted meal, taken from the entry's
 * LockMech, until UnLock opens it.
 */
#include "play/grill/FoodUnLockMachine.h"

#include "platform/object/GameObject.h"
#include "play/meal/MealSprites.h"

namespace Emberlane {

void FoodUnLockMachine::Awake() {
    GrillMachineUI::Awake();
    ShowSlots(false);
}

void FoodUnLockMachine::SetUp(LevelSetRef entry) {
    GrillMachineUI::SetUp(std::move(entry));
    if (const GrillMachineData* d = Data()) Init(d->LockMech);
}

void FoodUnLockMachine::Init(int id) {
    Id = id;
    if (auto* r = sprFoodNeedUnlock.Get()) r->SetSprite(MealSprites::Of(id));
}

void FoodUnLockMachine::UnLock() {
    // A repeated call returns here, so the slots and the 0.75 second cover are not triggered
    // again.
    if (IsOpen) return;
    IsOpen = true;
    ShowSlots(true);
    if (auto* lock = LockMachine.Get()) lock->SetActive(false);
    ShowCoverFor(0.75);
}

}  // namespace Emberlane
