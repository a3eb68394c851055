#pragma once

#include <functional>
#include <memory>

#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenControls.h"

namespace Zorvik::Platform {

// Weak handle on a sequence (see SequenceTween for the rules). Build it in one
// go, before the next tween phase: a sequence that has started takes nothing
// more. A tween placed in a sequence is played by it from then on.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const TweenHandle& tween);
    // Runs with the last appended tween (from its start).
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(double atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double atSeconds, std::function<void()> fn);

    // Length of one cycle, in seconds.
    double Duration() const;

    // As a plain handle, e.g. to place this sequence inside another.
    operator TweenHandle() const { return TweenHandle(tween_); }

private:
    friend class TweenManager;
    explicit Sequence(std::weak_ptr<SequenceTween> sequence) : TweenControls(std::move(sequence)) {}

    SequenceTween* Node() const { return static_cast<SequenceTween*>(Live()); }
    static std::shared_ptr<Tween> Lock(const TweenHandle& handle) { return handle.tween_.lock(); }
};

}  // namespace Zorvik::Platform
