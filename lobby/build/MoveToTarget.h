#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

namespace Emberlane {

// One flying brick on the lobby's canvas. SetTarget starts the flight: the
// brick moves toward the target's centre (plus a horizontal spread drawn
// once) at moveSpeed canvas units a second, in the frame it starts and then
// once per frame, and arrives within 0.1 of it or when the target is gone.
// Arriving plays the landing sound and publishes OnBrickStopMoving, then
// OnBrickReachToTarget with the target.
//
// A flight that ends before it arrives (the brick disabled or destroyed)
// still arrives, at once, unless its target is going too: its brick was
// paid, so it is delivered.
class MoveToTarget final : public Zorvik::Platform::Component {
public:
    static constexpr float kArriveDistance = 0.1f;

    bool destroyOnReach = true;
    Zorvik::Platform::Vec2 randomOffset;  // only x is used
    std::string sfxWhenReach;             // sound library clip name
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> targetTransform;
    float moveSpeed = 0;

    void SetTarget(const Zorvik::Platform::Handle<Zorvik::Platform::GameObject>& target, float speed);
    bool IsMoving() const { return isMoving_; }

    // Moves the object's rectangle so its centre is at `point` (canvas units).
    static void PlaceAt(Zorvik::Platform::GameObject& go, Zorvik::Platform::Vec2 point);
    // The centre of the object's rectangle in canvas units; none without one.
    static bool CentreOf(const Zorvik::Platform::GameObject& go, Zorvik::Platform::Vec2& out);

protected:
    void OnDisable() override;

private:
    Zorvik::Platform::Routine Fly();
    void Arrive(bool destroy);

    bool isMoving_ = false;
};

}  // namespace Emberlane
