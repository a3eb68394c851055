/*
 * Moves the target's scale with a spring: pointer events only change where the spring is heading,
 * while Update steps it and writes the result.
 */
#include "core/components/GameButton.h"

#include "platform/Engine.h"

namespace Emberlane {

using namespace Zorvik::Platform;

void GameButton::Awake() {
    _scaleSpring.SetEnabled(true);
    _scaleSpring.SetCommonForce(force);
    _scaleSpring.SetCommonDrag(drag);
    _scaleSpring.SetUnscaledTime(true);
    _scaleSpring.SetTarget(normalScale);
    _scaleSpring.SetCurrentValue(normalScale);
}

// Starts at rest, so a button disabled while pressed does not come back squashed.
void GameButton::OnEnable() {
    _scaleSpring.SetTarget(normalScale);
    _scaleSpring.ReachEquilibrium();
}

void GameButton::OnPointerDown(const PointerEventData&) { _scaleSpring.SetTarget(pressedScale); }

void GameButton::OnPointerUp(const PointerEventData&) { _scaleSpring.SetTarget(normalScale); }

void GameButton::Update() {
    _scaleSpring.Step(engine().Time());
    if (Transform* t = Target()) t->SetLocalScale(_scaleSpring.CurrentValue());
}

void GameButton::OnDisable() {
    if (Transform* t = Target()) t->SetLocalScale(normalScale);
}

Transform* GameButton::Target() const {
    // Raw() tells a target never set from one since destroyed: the first scales the button itself,
    // the second nothing.
    if (targetTransform.Raw() == nullptr) return &transform();
    GameObject* go = targetTransform.Get();
    return go ? &go->transform() : nullptr;
}

}  // namespace Emberlane
