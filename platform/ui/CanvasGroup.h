#pragma once

#include "platform/object/Component.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {

// Settings for everything at and under its object. Groups nest: alphas
// multiply, and any group with interactable or blocksRaycasts off turns that
// off below it. A disabled group has no effect. Alpha 0 still takes rays;
// turn blocksRaycasts off to let them through.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Clamp01(a); }
    // Off: buttons and sliders below ignore the pointer (they still take rays).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Off: graphics below are invisible to pointer rays.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // Over the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Zorvik::Platform
