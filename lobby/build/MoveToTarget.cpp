/*
 * Flies an object to a target in per-frame steps and reports the landing through lobby events.
 * SetTarget starts Fly, which fixes its aim point once and then steps until it is close enough or
 * the target is gone. Both a finished flight and one cut short by OnDisable go through Arrive,
 * where isMoving_ ensures that a flight is reported once.
 */
#include "lobby/build/MoveToTarget.h"

#include <algorithm>

#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/ui/RectTransform.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

bool MoveToTarget::CentreOf(const P::GameObject& go, P::Vec2& out) {
    auto* rect = go.GetComponent<P::RectTransform>();
    if (!rect) return false;
    out = rect->CanvasRect().Center();
    return true;
}

void MoveToTarget::PlaceAt(P::GameObject& go, P::Vec2 point) {
    auto& rect = P::RectTransform::Ensure(go);
    // Adds the gap between the wanted and present centres to the anchored position, so anchors and
    // pivot need no separate handling. A centre at x 10 sent to x 25 shifts the position by 15.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (point - rect.CanvasRect().Center()));
}

void MoveToTarget::SetTarget(const P::Handle<P::GameObject>& target, float speed) {
    targetTransform = target;
    moveSpeed = speed;
    // A call during a flight starts no second routine, but its speed applies from the next step
    // because Fly reads moveSpeed each frame.
    if (target && !isMoving_) StartRoutine(Fly());
}

P::Routine MoveToTarget::Fly() {
    isMoving_ = true;
    LobbyEvents::OnBrickStartMoving().OnNext({});
    P::Vec2 aim;
    if (auto* target = targetTransform.Get(); target && CentreOf(*target, aim))
        aim.x += P::Random::Range(-randomOffset.x, randomOffset.x);
    while (targetTransform) {
        P::Vec2 at;
        if (!CentreOf(gameObject(), at)) break;
        const P::Vec2 way = aim - at;
        const float distance = way.Length();
        // Leaving here also keeps the division by `distance` below away from zero.
        if (distance <= kArriveDistance) break;
        // Capped so that the brick cannot overshoot. At speed 5 and a 0.1 second frame the step
        // would be 0.5, but with 0.3 left it is 0.3 and the brick lands on the aim point. The next
        // pass then sees the arrival.
        const float step = std::min(distance, moveSpeed * static_cast<float>(engine().Time().deltaTime));
        PlaceAt(gameObject(), at + way * (step / distance));
        co_await P::Wait::NextFrame();
    }
    Arrive(destroyOnReach);
}

void MoveToTarget::OnDisable() {
    // Not while the target goes too (the scene is being left).
    auto* target = targetTransform.Get();
    // Passes false because the object is already being disabled or destroyed, so Arrive must not
    // ask for its destruction.
    if (isMoving_ && target && !target->IsDestroying()) Arrive(false);
}

void MoveToTarget::Arrive(bool destroy) {
    if (!isMoving_) return;
    if (!sfxWhenReach.empty())
        if (auto* sound = engine().FindService<P::SoundManager>()) {
            P::Vec2 at;
            CentreOf(gameObject(), at);
            sound->PlaySfx(sfxWhenReach, {at.x, at.y, 0});
        }
    // Cleared before the events and Destroy, so the OnDisable that destruction brings finds no
    // flight to deliver again.
    isMoving_ = false;
    LobbyEvents::OnBrickStopMoving().OnNext({});
    LobbyEvents::OnBrickReachToTarget().OnNext(targetTransform);
    if (destroy) engine().Destroy(gameObject());
}

}  // namespace Emberlane
