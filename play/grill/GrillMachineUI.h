#pragma once

#include <stack>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "play/effects/PuffEffect.h"
#include "play/level/LevelSetRef.h"
#include "play/meal/MealController.h"
#include "play/meal/PlatePrf.h"

namespace Emberlane {

// A grill: a row of slots holding at most one piece each, and the stack of
// plates queued behind it. The locked kinds derive from it.
//
// Between NextDish() and the moment the plate's pieces take their slots,
// those slots count as taken, so a drop never shares a slot with a landing
// piece. A dish forms only once every piece on the grill has landed, so each
// arrival checks again: a drop, a piece back in its slot, the plate's check
// after its last piece has landed, the thaw pass.
class GrillMachineUI : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> trsPlates;
    std::string mealTemp;  // template keys
    std::vector<Zorvik::Platform::Handle<PuffEffect>> particleSmoke;
    std::vector<Zorvik::Platform::Handle<PuffEffect>> particleSmokeNewDish;  // one per slot
    std::string smokeAudioClip;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> coverShufferGO;
    std::string completeVFX;
    std::vector<Zorvik::Platform::Handle<MealController>> Meals;  // index = slot
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::GameObject>> Slots;
    std::string platePrf;
    bool IsOpen = false;
    int currentIndex = 0;
    std::vector<Zorvik::Platform::Handle<PlatePrf>> StackPlate;  // back = top, the next plate

    // The entry it was set up from; none before SetUp.
    GrillMachineData* Data() const { return data_.Machine(); }
    GrillMachineType Type() const;
    int SlotCount() const { return static_cast<int>(Slots.size()); }
    Zorvik::Platform::Transform* SlotTransform(int index) const;
    // Slot taken by a piece or kept for a landing plate piece.
    bool SlotTaken(int index) const;
    // A piece on its way to or back to a slot, or a plate whose pieces and
    // dish check are still to come.
    bool Settling() const;

    // `entry` of `level`: the board's own copy.
    virtual void SetUp(LevelSetRef entry);
    bool SetMeal(MealController& meal, int index);
    void CheckMatch();
    void CheckEmpty();
    void NextDish();
    int GetMealRemaing() const;
    void ShuffleItems(std::stack<int>& stackIDs);
    void RefreshStack();
    void RefreshPos();
    Zorvik::Platform::Routine LoopWithDelay();

protected:
    void Awake() override;
    void Start() override;
    // Shows or hides the slot objects (with the pieces on them).
    void ShowSlots(bool shown);
    void ShowCoverFor(double seconds);
    // fn after `seconds`, unless the grill is gone first.
    void After(double seconds, std::function<void()> fn);

private:
    void LandPlate(Zorvik::Platform::Handle<PlatePrf> plate, MealData set);

    LevelSetRef data_;
    std::vector<bool> reserved_;
    int platesLanding_ = 0;  // popped plates whose dish check is still to come
};

}  // namespace Emberlane
