/*
 * Counts a lock down by one per UnLock call, redraws the label, and opens the grill when the count
 * reaches zero.
 */
#include "play/grill/NumberUnlockMachine.h"

#include <string>

#include "platform/object/GameObject.h"
#include "play/look/TextSprites.h"

namespace Emberlane {

void NumberUnlockMachine::Awake() {
    GrillMachineUI::Awake();
    ShowSlots(false);
}

void NumberUnlockMachine::Start() {
    GrillMachineUI::Start();
    ShowNumber();
}

void NumberUnlockMachine::UnLock() {
    if (IsOpen) return;
    GrillMachineData* d = Data();
    if (!d) return;
    // The count lives in the level entry, not in this object. From 2, the first call shows 1 and
    // the second opens the grill.
    d->LockMech -= 1;
    if (d->LockMech <= 0) {
        IsOpen = true;
        ShowSlots(true);
        if (auto* lock = lockMachineGo.Get()) lock->SetActive(false);
        ShowCoverFor(0.75);
    }
    ShowNumber();
}

void NumberUnlockMachine::ShowNumber() {
    const GrillMachineData* d = Data();
    shown_ = d && d->LockMech > 0 ? d->LockMech : 0;
    if (auto* r = txtNumber.Get()) r->SetSprite(TextSprites::Number(engine(), shown_));
}

}  // namespace Emberlane
