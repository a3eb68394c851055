/*
 * Builds tweens on a transform and hands them to the TweenManager in two ways. Single-value
 * shortcuts give the manager a getter, a setter and an end value; path, shake and punch make their
 * own Tween object and go through Run. Both ways set the GameObject as target, which matters
 * because the tweens hold a plain pointer to the transform.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenManager.h"

namespace Zorvik::Platform::TransformTweens {
namespace {

// The transform must belong to a GameObject with an engine, as both are reached by reference with
// no check.
TweenManager& Manager(Transform& t) { return t.gameObject().engine().Service<TweenManager>(); }

// The target is set before the manager takes the tween, so from its first step the tween can
// notice that the object is gone.
TweenHandle Run(Transform& t, std::shared_ptr<Tween> tween) {
    tween->SetTarget(TweenTarget(t.gameObject()));
    return Manager(t).Adopt(std::move(tween));
}

}  // namespace

TweenHandle Move(Transform& t, Vec3 to, double duration) {
    Transform* p = &t;
    // The lambdas keep a raw pointer and run long after this call returns. The target passed last
    // is what stops the tween before it would use the pointer of a destroyed object.
    return Manager(t).To([p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); }, to, duration,
                         t.gameObject());
}

TweenHandle LocalMove(Transform& t, Vec3 to, double duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to, duration,
                         t.gameObject());
}

TweenHandle Scale(Transform& t, Vec3 to, double duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to, duration,
                         t.gameObject());
}

TweenHandle Scale(Transform& t, float to, double duration) { return Scale(t, Vec3{to, to, to}, duration); }

// Starting from 350 with a goal of 10, the angle falls by 340 degrees through 180 instead of
// rising by 20.
TweenHandle Rotate(Transform& t, float degrees, double duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->Rotation(); }, [p](float v) { p->SetRotation(v); }, degrees, duration,
                         t.gameObject());
}

TweenHandle LocalRotate(Transform& t, float degrees, double duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->LocalRotation(); }, [p](float v) { p->SetLocalRotation(v); }, degrees,
                         duration, t.gameObject());
}

TweenHandle Path(Transform& t, std::vector<Vec3> waypoints, double duration, PathSpace space) {
    // The space decides which vector is read and written, so waypoints must be given in that same
    // space.
    const auto channel = space == PathSpace::World ? TransformChannel::Position : TransformChannel::LocalPosition;
    return Run(t, std::make_shared<PathTween>(t, channel, std::move(waypoints), duration));
}

// Works on the local position, so the shake follows a moving parent. It writes start plus offset,
// so another tween on the same vector isn't added to it: the last one to write in a frame wins.
TweenHandle PositionShake(Transform& t, double duration, Vec3 strength, int vibrato, float randomness) {
    return Run(t, std::make_shared<ShakeTween>(t, TransformChannel::LocalPosition, duration, strength, vibrato,
                                               randomness));
}

TweenHandle ScaleShake(Transform& t, double duration, Vec3 strength, int vibrato, float randomness) {
    return Run(t, std::make_shared<ShakeTween>(t, TransformChannel::LocalScale, duration, strength, vibrato,
                                               randomness));
}

TweenHandle PunchPosition(Transform& t, Vec3 punch, double duration, int vibrato, float elasticity) {
    // The tween's constructor takes duration before punch, the reverse of this function's order.
    return Run(t, std::make_shared<PunchTween>(t, TransformChannel::LocalPosition, duration, punch, vibrato,
                                               elasticity));
}

TweenHandle PunchScale(Transform& t, Vec3 punch, double duration, int vibrato, float elasticity) {
    return Run(t, std::make_shared<PunchTween>(t, TransformChannel::LocalScale, duration, punch, vibrato,
                                               elasticity));
}

}  // namespace Zorvik::Platform::TransformTweens
