/*
 * Runs a tween's clock and turns its reading into frames. Advance adds time and calls Seek, which
 * limits the position, begins the tween once the delay is over, and passes the cycle and the time
 * inside it to the subclass through RenderAt. A sequence skips Advance and calls Seek or Rewind on
 * its children. started_ stays set once the start has been read, while complete_ is cleared again
 * when the clock moves back.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"

namespace Zorvik::Platform {

// The comparison also turns NaN into 0, as in SetDuration and SetDelay.
Tween::Tween(double duration) : duration_(duration > 0 ? duration : 0) {}

void Tween::SetDelay(double seconds) {
    if (started_) {
        Log::Warning("Tween: SetDelay after the start is ignored");
        return;
    }
    delay_ = seconds > 0 ? seconds : 0;
}

void Tween::SetLoops(int loops, LoopType type) {
    if (loops < 0 && parent_) {
        Log::Warning("Tween: a tween inside a sequence cannot loop forever");
        return;
    }
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
}

void Tween::SetRelative(bool relative) {
    if (started_) {
        Log::Warning("Tween: SetRelative after the start is ignored");
        return;
    }
    relative_ = relative;
}

void Tween::MakeFrom() { Log::Warning("Tween: From is only for value tweens"); }

double Tween::TotalDuration() const {
    // Checked before the loop count, so a zero-length tween ends after its delay even when set to
    // loop forever.
    if (duration_ <= 0) return delay_;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

double Tween::EasedProgress(double local, int cycle) const {
    double p = duration_ > 0 ? std::clamp(local / duration_, 0.0, 1.0) : (local > 0 ? 1.0 : 0.0);
    // On an odd Yoyo cycle, 0.5 s into a 2 s cycle gives 0.25, turned into 0.75. The flip comes
    // before the ease, so the way back retraces the same curve.
    if (loopType_ == LoopType::Yoyo && cycle % 2 != 0) p = 1 - p;
    if (ease_ == Ease::Linear) return p;
    return Evaluate(ease_, static_cast<float>(p));
}

void Tween::Invoke(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out while it runs: the callback may set a new one.
    auto fn = std::move(slot);
    // A moved-from function has an unspecified state, so it is emptied for the test below to tell
    // whether the callback set a new one.
    slot = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween: a callback threw: ") + e.what());
    } catch (...) {
        Log::Error("Tween: a callback threw");
    }
    if (!slot) slot = std::move(fn);
}

void Tween::Begin() {
    if (started_) return;
    started_ = true;
    OnStart();
}

void Tween::Seek(double position, bool forward, bool silent) {
    double total = TotalDuration();
    position = std::max(position, 0.0);
    // With a total of 100 s the margin is 0.00001 s. For an endless tween the subtraction gives
    // NaN, the comparison is false, and the clock doesn't snap.
    if (position >= total - ToleranceAt(total)) position = total;
    const double previous = position_;
    // Nothing to show, unless a rewound tween is back at its end.
    if (started_ && position == previous && (complete_ || position < total || !forward)) return;
    const bool wasComplete = complete_;
    position_ = position;
    // Saved and put back at the end because a callback may call into this tween again with another
    // setting.
    const bool outerSilent = std::exchange(silent_, silent);
    if (position < delay_ - ToleranceAt(delay_)) {
        if (!forward) ShowStart(previous, wasComplete);
    } else {
        if (!started_) {
            Begin();
            total = TotalDuration();  // a sequence settles its length here
            if (position >= total - ToleranceAt(total)) position_ = position = total;
        }
        if (position >= total) {
            // Uses the last cycle's index, so a Yoyo with 2 loops ends back on its start value.
            RenderCycleEnd(loops_ > 0 ? loops_ - 1 : 0);
            if (!silent) Invoke(onUpdate_);
            if (forward && !complete_) {
                // Set before the callbacks, so a Kill(true) from inside one doesn't finish the
                // tween a second time.
                complete_ = true;
                if (!silent) {
                    OnArrive();
                    Invoke(onComplete_);
                }
            }
        } else {
            complete_ = false;
            const double playTime = std::max(position - delay_, 0.0);
            // With delay 1, duration 2 and 3 loops, position 4.5 is 3.5 s of play: cycle 1, 1.5 s
            // into it.
            const int cycle = CycleAt(playTime);
            RenderAt(playTime - cycle * duration_, cycle);
            if (!silent) Invoke(onUpdate_);
        }
    }
    silent_ = outerSilent;
}

void Tween::Advance(double dt) {
    if (paused_ || killed_ || complete_) return;
    if (target_.Gone()) {
        KillSilently();
        return;
    }
    Seek(position_ + dt, true, false);
}

void Tween::Rewind() {
    // A zero-length tween without delay completes at position 0, so complete_ must be tested too
    // or it would not be armed again.
    if (position_ == 0 && !complete_) return;
    const double previous = position_;
    const bool wasComplete = complete_;
    position_ = 0;
    ShowStart(previous, wasComplete);
}

// Shows the start value once when the clock moves back before the delay,
// only if the tween has shown anything past its start.
void Tween::ShowStart(double previous, bool wasComplete) {
    complete_ = false;
    // started_ is left set, so replaying uses the start value already read.
    if (!started_) return;
    // A zero-length tween completes with its clock exactly at delay_, which the first test alone
    // would miss.
    if (previous > delay_ || (wasComplete && previous >= delay_)) RenderAt(0, 0);
}

void Tween::RenderCycleEnd(int cycle) {
    // A zero-length tween shows its end for any time past 0.
    RenderAt(duration_ > 0 ? duration_ : 1.0, cycle);
}

void Tween::Finish() {
    if (!Endless()) {
        Seek(TotalDuration(), true, false);
        return;
    }
    // A tween completed during its delay still needs its start value before it can show an end.
    Begin();
    const bool outerSilent = std::exchange(silent_, false);
    RenderCycleEnd(CycleAt(std::max(position_ - delay_, 0.0)));
    Invoke(onUpdate_);
    complete_ = true;
    OnArrive();
    Invoke(onComplete_);
    silent_ = outerSilent;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Finishing comes before killed_ is set, because a sequence stops moving its timeline once
    // that flag is on.
    if (complete && !complete_ && !target_.Gone()) Finish();
    KillSilently();
}

void Tween::KillSilently() {
    if (killed_) return;
    // Set before OnKilled, so a repeated call returns at once.
    killed_ = true;
    OnKilled();
    if (manager_) manager_->MarkDirty();
}

int Tween::KillTarget(const Object& object, bool complete) {
    // Finished tweens count as 0, and so does one whose target is already gone, though that one is
    // killed here.
    if (killed_ || complete_) return 0;
    if (target_.Gone()) {
        KillSilently();
        return 0;
    }
    if (Matches(object)) {
        Kill(complete);
        return 1;
    }
    return KillInChildren(object, complete);
}

bool Tween::Matches(const Object& object) const {
    if (target_.Id() == &object) return true;
    if (target_.Empty() || target_.Gone()) return false;
    const auto* go = dynamic_cast<const GameObject*>(&object);
    if (!go) return false;
    // Lets a GameObject match a tween that targets one of its components; the reverse doesn't
    // match.
    const auto* component = dynamic_cast<const Component*>(target_.object.Get());
    return component && &component->gameObject() == go;
}

int Tween::CycleAt(double playTime) const {
    if (duration_ <= 0 || playTime <= 0) return 0;
    double cycle = std::floor(playTime / duration_);
    // At the very end of 3 cycles of 2 s, 6 / 2 gives 3, held to 2, the last valid index.
    if (loops_ > 0) cycle = std::min(cycle, static_cast<double>(loops_ - 1));
    // The cap keeps the conversion to int in range for an endless tween with a tiny duration.
    return static_cast<int>(std::min(cycle, 1e9));
}

}  // namespace Zorvik::Platform
