#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Zorvik::Platform {

// A clickable element. It is hit through a raycast-target graphic on its
// object or below it (an Image, a TextLabel). A click calls the OnClick
// listeners, unless the button is not interactable or a CanvasGroup above
// turns interaction off; it still swallows the click then.
//
// The target graphic (by default the first graphic on the object) is tinted
// by state: normal, highlighted under the pointer, pressed while held on it,
// disabled when not interactable. The tint multiplies the graphic's colour.
// While it is not interactable (and enabled), the button is drawn greyed as
// well: every graphic on its object and below it, in the colour Greyed gives.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    struct Tints {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 1};
    };
    // A colour as a non-interactable button draws it: the grey of its
    // luminance, dimmed, alpha kept.
    static constexpr Color Greyed(Color c) {
        const float grey = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * 0.85f;
        return {grey, grey, grey, c.a};
    }

    // Listen here; only the button fires it.
    UiEventView<>& OnClick() { return onClick_; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag, enabled, and no CanvasGroup above turning interaction off.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    const Tints& GetTints() const { return tints_; }
    void SetTints(const Tints& t);
    bool IsPressed() const { return pressed_; }
    // Drawn greyed: enabled, but not interactable (as of its last tint).
    bool ShowsDisabled() const { return showsDisabled_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyTint();

    UiEvent<> onClick_;
    Handle<Graphic> target_;
    Tints tints_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool showsDisabled_ = false;
};

}  // namespace Zorvik::Platform
