#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

class Sequence;
class TweenManager;

// The calls shared by TweenHandle and Sequence. A handle is a weak reference:
// copy it freely; once its tween has finished or was killed every setter does
// nothing and IsActive() is false. Setters return the handle for chaining.
template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease) { return With([&](Tween& t) { t.SetEase(ease); }); }
    Self& SetDelay(double seconds) { return With([&](Tween& t) { t.SetDelay(seconds); }); }
    // loops: how many cycles play; -1 plays forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // true: real time, ignoring the engine's time scale.
    Self& SetUpdate(bool unscaled) { return With([&](Tween& t) { t.SetUnscaled(unscaled); }); }
    Self& SetRelative(bool relative = true) { return With([&](Tween& t) { t.SetRelative(relative); }); }
    // Value tweens: plays from the end value to the current one (applied at
    // once). Call SetRelative first to make the end value an offset.
    Self& From() { return With([](Tween& t) { t.MakeFrom(); }); }
    Self& SetTarget(TweenTarget target) { return With([&](Tween& t) { t.SetTarget(std::move(target)); }); }
    // One of each; a later call replaces the earlier callback.
    Self& OnComplete(std::function<void()> fn) { return With([&](Tween& t) { t.SetOnComplete(std::move(fn)); }); }
    Self& OnUpdate(std::function<void()> fn) { return With([&](Tween& t) { t.SetOnUpdate(std::move(fn)); }); }
    Self& Pause() { return With([](Tween& t) { t.SetPaused(true); }); }
    Self& Play() { return With([](Tween& t) { t.SetPaused(false); }); }

    // With `complete`: jump to the end value and run OnComplete first.
    void Kill(bool complete = false) {
        if (Tween* t = Live()) t->Kill(complete);
    }
    void Complete() { Kill(true); }

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        const Tween* t = Live();
        return t && t->IsPlaying();
    }
    // Seconds on the tween's clock (delay included); 0 once it is gone.
    double Elapsed() const {
        const Tween* t = Live();
        return t ? t->Position() : 0;
    }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // The tween while it is active, else null. Its owner keeps it alive for
    // the length of the call.
    Tween* Live() const {
        Tween* t = tween_.lock().get();
        return t && t->IsActive() ? t : nullptr;
    }

    std::weak_ptr<Tween> tween_;

private:
    friend class Sequence;

    template <class Fn>
    Self& With(Fn&& fn) {
        if (Tween* t = Live()) fn(*t);
        return static_cast<Self&>(*this);
    }
};

// Weak handle on one tween or delayed call.
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;

private:
    friend class Sequence;
    friend class TweenManager;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenControls(std::move(tween)) {}
};

}  // namespace Zorvik::Platform
