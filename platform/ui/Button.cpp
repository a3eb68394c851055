/*
 * Turns pointer callbacks into pressed and hovered flags and colours the target graphic from them
 * through ApplyTint. Whether the button may act is not stored but asked afresh at every press,
 * click and tint, from its own flag, its active state and the groups above.
 */
#include "platform/ui/Button.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Zorvik::Platform {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::TargetGraphic() const {
    if (auto* g = target_.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::SetTints(const Tints& t) {
    tints_ = t;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Button::OnEnable() { ApplyTint(); }

// Catches interactable changes of the groups above.
void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
    pressed_ = hovered_ = showsDisabled_ = false;
    // Set directly, since ApplyTint picks the disabled tint once the component is inactive.
    if (auto* g = TargetGraphic()) g->SetTint(tints_.normal);
}

void Button::ApplyTint() {
    // Updated before the null check, so it stays current even for a button without a graphic.
    showsDisabled_ = IsActiveAndEnabled() && !IsInteractable();
    auto* g = TargetGraphic();
    if (!g) return;
    // pressed_ survives the pointer sliding off, so the graphic returns to normal there and looks
    // pressed again when the pointer comes back.
    if (!IsInteractable())
        g->SetTint(tints_.disabled);
    else if (pressed_ && hovered_)
        g->SetTint(tints_.pressed);
    else if (hovered_)
        g->SetTint(tints_.highlighted);
    else
        g->SetTint(tints_.normal);
}

}  // namespace Zorvik::Platform
