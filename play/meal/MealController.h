#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/2d/Collider2D.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenControls.h"

namespace Emberlane {

class GrillMachineUI;

// One meal piece on the board: its kind, its slot and grill, its ice.
class MealController final : public Zorvik::Platform::Component {
public:
    static constexpr int kFreezeLayers = 3;
    static constexpr float kRestScale = 0.5f;
    static constexpr float kSelectedScale = 0.6f;

    int SlotIndex = 0;
    int IdMeal = 0;  // the kind: never frozen or hidden
    Zorvik::Platform::Handle<GrillMachineUI> MachineParent;
    // Entry k-1 shows while k layers are left.
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::GameObject>> freezeLvlSprs;
    std::string vfxOpenHidden;  // template key
    Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer> SpriteRenderer;

    int BreakFreezeTimes() const { return breakFreezeTimes_; }
    Zorvik::Platform::Collider2D* ColliderRaycast() const { return collider_.Get(); }
    // Shown face-down: a hidden piece of the start set, or one still flying from its plate.
    bool ShowsHidden() const { return showsHidden_; }

    void Init(int slotIndex, int id, GrillMachineUI& grill);
    void UpdateIDMeal(int id);
    void UpdateBreakSprite();
    void BreakFreeze();
    // Sets the layers left (the thaw boosters and tests); clamped to 0..3.
    void SetBreakFreezeTimes(int layers);
    // Collider off until it arrives, after `delay` and `time` seconds.
    void MoveTo(Zorvik::Platform::Vec3 position, std::function<void()> onComplete, double time,
                Zorvik::Platform::Ease ease, double delay = 0);
    // Back to its slot in 0.2 s; on arrival its grill checks for a dish.
    void GoBackSlot();
    void OpenHidden();
    void ShakeMeal();

    // In flight: moving back, to a slot, from a plate or into a dish.
    bool IsMoving() const { return move_.IsActive(); }
    // A dish has taken it: it belongs to no grill and cannot be picked up.
    bool Served() const { return served_; }
    void MarkServed() { served_ = true; }
    // Selected looks (outline, sorting order, scale 0.6) or rest looks.
    void ShowSelected(bool selected);

protected:
    void Awake() override;

private:
    Zorvik::Platform::Handle<Zorvik::Platform::Collider2D> collider_;
    Zorvik::Platform::TweenHandle move_;
    int breakFreezeTimes_ = 0;
    bool showsHidden_ = false;
    bool served_ = false;
};

}  // namespace Emberlane
