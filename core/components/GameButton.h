#pragma once

#include "core/utilities/Spring3.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PointerHandlers.h"

namespace Emberlane {

// The squash of a pressed button: while the pointer holds it, its target
// springs to pressedScale (wider and flatter), and back to normalScale when
// released. The spring runs on real time, so it keeps moving while the game
// is paused. Clicks are left to the Button it decorates.
class GameButton : public Zorvik::Platform::Component,
                   public Zorvik::Platform::IPointerDownHandler,
                   public Zorvik::Platform::IPointerUpHandler {
public:
    float force = 300;
    float drag = 10;
    Zorvik::Platform::Vec3 normalScale{1, 1, 1};
    Zorvik::Platform::Vec3 pressedScale{1.2f, 0.833f, 1};
    // The object to scale; unset: the button's own object.
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> targetTransform;

    const Spring3& ScaleSpring() const { return _scaleSpring; }

    void OnPointerDown(const Zorvik::Platform::PointerEventData& e) override;
    void OnPointerUp(const Zorvik::Platform::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // The transform to scale; nullptr once a set target is gone.
    Zorvik::Platform::Transform* Target() const;

    Spring3 _scaleSpring;
};

}  // namespace Emberlane
