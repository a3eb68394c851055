/*
 * Passes building calls on to the tween behind the weak handle and returns the handle so that
 * calls chain. When Node() gives null, the call is skipped without a warning. An argument tween
 * that has expired locks to null, which SequenceTween refuses.
 */
#include "platform/tween/Sequence.h"

namespace Zorvik::Platform {

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (auto* s = Node()) s->Append(Lock(tween));
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto* s = Node()) s->Join(Lock(tween));
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const TweenHandle& tween) {
    if (auto* s = Node()) s->Insert(atSeconds, Lock(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto* s = Node()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (auto* s = Node()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = Node()) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> fn) {
    if (auto* s = Node()) s->InsertCallback(atSeconds, std::move(fn));
    return *this;
}

// Gives 0 both for an empty sequence and when Node() is null, so 0 alone doesn't tell them apart.
double Sequence::Duration() const {
    const auto* s = Node();
    return s ? s->Duration() : 0;
}

}  // namespace Zorvik::Platform
