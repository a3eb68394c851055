#pragma once

#include "platform/2d/SpriteRenderer.h"
#include "play/grill/GrillMachineUI.h"

namespace Emberlane {

// A grill locked until a dish of one meal kind is served.
class FoodUnLockMachine final : public GrillMachineUI {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer> sprFoodNeedUnlock;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> LockMachine;
    int Id = 0;  // the kind that opens it

    void SetUp(LevelSetRef entry) override;
    void Init(int id);
    void UnLock();

protected:
    void Awake() override;
};

}  // namespace Emberlane
