#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/EngineService.h"
#include "platform/rx/Subscription.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenControls.h"

namespace Zorvik::Platform {

// Runs every tween, sequence and delayed call of an engine, in the tween
// phase of the frame (after Update and routines, before LateUpdate). Reach it
// with engine.Service<TweenManager>().
//
// Timing:
// - A tween's clock starts at 0 when it is made and moves by each frame's
//   delta in the tween phase: scaled game time, or real time with
//   SetUpdate(true). A tween made before the tween phase of a frame (between
//   frames, in Update, in a routine) first moves in that frame's phase by the
//   whole delta; one made in or after the phase (in a tween callback, in
//   LateUpdate) first moves in the next frame. So a 0.2 s linear move made
//   before a 0.1 s frame is halfway after it.
// - When the clock reaches the end the exact end value is applied, then
//   OnComplete runs in the same phase. A looping tween carries the time past
//   a cycle's end into the next cycle.
// - A delayed call of 0 s fires in the next tween phase.
// - Before each step a tween checks its target: if it was destroyed the tween
//   is killed without callbacks and never touches it.
// - Callbacks may make and kill tweens, their own included: killed tweens are
//   only marked, and removed after the phase.
class TweenManager final : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value behind getter() and setter(v) (float, Vec2, Vec3 or
    // Color) to `endValue` over `duration` seconds. The callables are only
    // called while `target` lives.
    template <class Get, class Set>
        requires std::invocable<Get&> && TweenValue<TweenValueOf<Get>> &&
                 std::invocable<Set&, TweenValueOf<Get>>
    TweenHandle To(Get getter, Set setter, std::type_identity_t<TweenValueOf<Get>> endValue, double duration,
                   TweenTarget target) {
        using T = TweenValueOf<Get>;
        auto tween = std::make_shared<PropertyTween<T, Get, Set>>(std::move(getter), std::move(setter), endValue,
                                                                  duration);
        tween->SetTarget(std::move(target));
        return Adopt(std::move(tween));
    }

    // The same on a property of `target`, passed to the callables:
    //   tweens.To(sprite, [](Sprite& s) { return s.Alpha(); },
    //             [](Sprite& s, float a) { s.SetAlpha(a); }, 0.f, 0.3f);
    template <class Obj, class Get, class Set>
        requires std::derived_from<Obj, Object> && std::invocable<Get&, Obj&> &&
                 TweenValue<std::decay_t<std::invoke_result_t<Get&, Obj&>>>
    TweenHandle To(Obj& target, Get getter, Set setter,
                   std::type_identity_t<std::decay_t<std::invoke_result_t<Get&, Obj&>>> endValue, double duration) {
        using T = std::decay_t<std::invoke_result_t<Get&, Obj&>>;
        static_assert(std::invocable<Set&, Obj&, T>, "the setter takes (Obj&, value)");
        Obj* object = &target;
        return To([object, get = std::move(getter)]() mutable -> T { return get(*object); },
                  [object, set = std::move(setter)](T value) mutable { set(*object, value); }, endValue, duration,
                  TweenTarget(target));
    }

    // Calls fn once after `seconds`, unless `target` is destroyed first.
    TweenHandle DelayedCall(double seconds, std::function<void()> fn, TweenTarget target, bool unscaled = false);

    // An empty sequence to fill now (see Sequence). The target is optional:
    // its children have their own.
    Sequence CreateSequence(TweenTarget target = {});

    // Starts running a tween made by hand (shortcuts build theirs this way).
    TweenHandle Adopt(std::shared_ptr<Tween> tween);

    // Kills every tween whose target is `target` or, when it is a GameObject,
    // one of its components (tweens inside sequences too). With `complete`
    // each jumps to its end and runs OnComplete first. Returns the count.
    int Kill(const Object& target, bool complete = false);
    int KillAll(const Object& target) { return Kill(target, false); }
    // Kills everything, without callbacks.
    void KillAll();

    // Tweens and sequences running on their own (not inside a sequence).
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    friend class SequenceTween;

    void Step();
    void MarkDirty() { dirty_ = true; }
    void Sweep();

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> dead_;
    Subscription hook_;
    bool dirty_ = false;
};

}  // namespace Zorvik::Platform
