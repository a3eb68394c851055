/*
 * Owns the running tweens through shared pointers and advances them once per frame from an engine
 * hook. Adopt appends a tween and gives out only a weak handle. Step moves the live ones, and a
 * killed tween keeps its slot until Sweep, so loops by index stay valid while callbacks append. A
 * tween with a parent is left to that parent.
 */
#include "platform/tween/TweenManager.h"

#include "platform/Engine.h"
#include "platform/tween/CallbackTween.h"
#include "platform/tween/SequenceTween.h"

namespace Zorvik::Platform {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(Engine::Phase::Tweens, HookOrder::kTweens, [this] { Step(); });
}

TweenManager::~TweenManager() {
    hook_.Dispose();
    // A caller may still share ownership of an adopted tween, so none may keep a pointer to the
    // dead manager.
    for (auto& t : tweens_) t->manager_ = nullptr;
}

TweenHandle TweenManager::DelayedCall(double seconds, std::function<void()> fn, TweenTarget target, bool unscaled) {
    auto call = std::make_shared<CallbackTween>(seconds, std::move(fn));
    call->SetTarget(std::move(target));
    call->SetUnscaled(unscaled);
    return Adopt(std::move(call));
}

Sequence TweenManager::CreateSequence(TweenTarget target) {
    auto sequence = std::make_shared<SequenceTween>();
    sequence->SetTarget(std::move(target));
    // Taken before the move, and typed as SequenceTween, which the TweenHandle returned by Adopt
    // is not.
    std::weak_ptr<SequenceTween> weak = sequence;
    Adopt(std::move(sequence));
    return Sequence(std::move(weak));
}

TweenHandle TweenManager::Adopt(std::shared_ptr<Tween> tween) {
    if (!tween) return {};
    tween->manager_ = this;
    std::weak_ptr<Tween> weak = tween;
    tweens_.push_back(std::move(tween));
    return TweenHandle(std::move(weak));
}

int TweenManager::Kill(const Object& target, bool complete) {
    int count = 0;
    // Completion callbacks may add tweens; those are not looked at.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (!t.parent_) count += t.KillTarget(target, complete);
    }
    return count;
}

void TweenManager::KillAll() {
    for (std::size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->KillSilently();
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (auto& t : tweens_)
        if (!t->parent_ && t->IsActive()) ++count;
    return count;
}

void TweenManager::Step() {
    const FrameTime& time = engine_.Time();
    // Tweens made during the phase wait for the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.killed_ || t.parent_) continue;
        t.Advance(t.unscaled_ ? time.unscaledDeltaTime : time.deltaTime);
        if (t.complete_) t.KillSilently();
    }
    if (dirty_) Sweep();
}

void TweenManager::Sweep() {
    // Cleared before any destructor runs, so a MarkDirty call made by one survives until the next
    // Step.
    dirty_ = false;
    // Finished tweens are destroyed outside the list: their callables'
    // destructors may reach back into the manager.
    std::size_t kept = 0;
    // Of A, B and C with B killed, A and C end up in slots 0 and 1 in their old order, while B
    // waits in dead_ until the list is whole again.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto& t = tweens_[i];
        if (t->killed_ || t->parent_) dead_.push_back(std::move(t));
        else tweens_[kept++] = std::move(t);
    }
    tweens_.resize(kept);
    dead_.clear();
}

}  // namespace Zorvik::Platform
