#pragma once

#include "platform/2d/SpriteRenderer.h"
#include "play/grill/GrillMachineUI.h"

namespace Emberlane {

// A grill locked for a number of dishes of any kind. The count is the
// entry's LockMech in the board's level copy; the label never shows less
// than 0.
class NumberUnlockMachine final : public GrillMachineUI {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> lockMachineGo;
    // The count, drawn as text on the lock.
    Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer> txtNumber;

    void UnLock();
    // What the label shows.
    int ShownNumber() const { return shown_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowNumber();
    int shown_ = 0;
};

}  // namespace Emberlane
