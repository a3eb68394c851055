#pragma once

#include <functional>
#include <memory>

#include "platform/object/Object.h"
#include "platform/tween/Ease.h"

namespace Zorvik::Platform {

class SequenceTween;
class TweenManager;

// Restart jumps back to the start each cycle, Yoyo plays every other cycle
// backwards, Incremental starts each cycle where the last one ended (value
// tweens; other tweens treat it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// The scene object a tween animates. A tween whose target is destroyed is
// killed without callbacks before it would touch it again. An empty target
// never dies.
struct TweenTarget {
    TweenTarget() = default;
    TweenTarget(const Object& object) : object(object) {}

    bool Empty() const { return object.Raw() == nullptr; }
    bool Gone() const { return !Empty() && !object.IsAlive(); }
    // The target's identity, alive or not.
    const void* Id() const { return object.Raw(); }

    Handle<const Object> object;
};

// One animation on a clock of its own. Owned by the TweenManager, or by the
// sequence it was placed in; game code holds a TweenHandle.
//
// The clock ("position") runs from 0 at creation: first the delay, then
// `loops` cycles of `duration` each (endless when loops is negative). The
// start value is read when the delay has run out. Reaching the end applies
// the exact final value, then OnComplete runs; a zero-length tween ends on
// its first step.
class Tween {
public:
    // Clock readings this close to the end (or to the end of the delay) count
    // as there, so summed frame times that fall short by rounding still end:
    // kTimeTolerance seconds, relative beyond 1 s.
    static constexpr double kTimeTolerance = 1e-7;
    static double ToleranceAt(double seconds) { return seconds > 1 ? kTimeTolerance * seconds : kTimeTolerance; }

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds);
    // 0 counts as 1; any negative count loops forever.
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // The end value is an offset from the start value. Set before the start.
    void SetRelative(bool relative);
    void SetTarget(TweenTarget target) { target_ = std::move(target); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void SetPaused(bool paused) { paused_ = paused; }
    // Plays from the end value (an offset when relative) to the current
    // value, which it applies at once. Value tweens only; set before the start.
    virtual void MakeFrom();

    // With `complete`, first jumps to the end (an endless tween finishes its
    // current cycle) and runs OnComplete; a tween whose target is gone is
    // never completed.
    void Kill(bool complete);

    // Kills this tween, or the tweens inside it, whose target is `object` or,
    // when `object` is a GameObject, one of its components. Returns the count.
    int KillTarget(const Object& object, bool complete);

    // False once finished, killed, or its target is gone.
    bool IsActive() const { return !killed_ && !complete_ && !target_.Gone(); }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool Started() const { return started_; }
    bool InSequence() const { return parent_ != nullptr; }
    bool Unscaled() const { return unscaled_; }
    bool Relative() const { return relative_; }
    Ease GetEase() const { return ease_; }
    LoopType Loop() const { return loopType_; }
    int Loops() const { return loops_; }
    bool Endless() const { return loops_ < 0; }
    double Delay() const { return delay_; }
    double Duration() const { return duration_; }
    // Delay plus every cycle; infinity when endless.
    double TotalDuration() const;
    double Position() const { return position_; }
    const TweenTarget& Target() const { return target_; }

protected:
    explicit Tween(double duration);

    void SetDuration(double duration) { duration_ = duration > 0 ? duration : 0; }
    // Progress within `cycle` at `local` seconds into it, backwards on odd
    // yoyo cycles, then eased: exactly 0 or 1 at the ends.
    double EasedProgress(double local, int cycle) const;
    // True while the tween is moved by a jump that must not run callbacks.
    bool Silent() const { return silent_; }
    // Runs a callback slot; an exception escaping it is logged. The slot may
    // be replaced from inside the callback.
    static void Invoke(std::function<void()>& slot);

    // Once, when the delay has run out (or on From / completion before that).
    virtual void OnStart() {}
    // Shows the state `local` seconds into `cycle` (0 <= local <= duration).
    virtual void RenderAt(double local, int cycle) = 0;
    // The end was reached playing forwards, just before OnComplete.
    virtual void OnArrive() {}
    virtual void OnKilled() {}
    virtual int KillInChildren(const Object& /*object*/, bool /*complete*/) { return 0; }

private:
    friend class TweenManager;
    friend class SequenceTween;

    void Begin();
    // Moves the clock to `position` (clamped to [0, total]) and shows it.
    // Completion and its callbacks happen only moving forwards, never when
    // silent.
    void Seek(double position, bool forward, bool silent);
    void Advance(double dt);
    // Back to position 0, showing the start value if anything else was shown.
    void Rewind();
    void ShowStart(double previous, bool wasComplete);
    void RenderCycleEnd(int cycle);
    void Finish();
    void KillSilently();
    int CycleAt(double playTime) const;
    bool Matches(const Object& object) const;

    TweenManager* manager_ = nullptr;
    SequenceTween* parent_ = nullptr;
    TweenTarget target_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    double duration_;
    double delay_ = 0;
    double position_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false;
    bool relative_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool silent_ = false;
};

}  // namespace Zorvik::Platform
