/*
 * Places child tweens on a shared timeline and plays them by moving one time value, timeline_,
 * back and forth. The building methods check the sequence and the child, then Place sorts the
 * child in and stretches length_, which becomes the duration. During play, RenderAt turns cycle
 * and ease into a timeline target, MoveTimeline walks there from one child boundary to the next,
 * and Visit sets each child's clock. cycle_ and timeline_ remember where the last render stopped,
 * so the next one plays what lies between.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/tween/CallbackTween.h"
#include "platform/tween/TweenManager.h"

namespace Zorvik::Platform {
namespace {

// Cycles a single step may play through one by one; further ones are skipped.
constexpr int kMaxCyclesPerStep = 64;

}  // namespace

// The position_ test catches a sequence still waiting out its own delay: its clock already runs
// although started_ is false.
bool SequenceTween::CanEdit() const {
    if (started_ || position_ > 0 || !IsActive()) {
        Log::Warning("Sequence: nothing can be added once it has started");
        return false;
    }
    return true;
}

bool SequenceTween::Accept(Tween* candidate) const {
    if (!CanEdit()) return false;
    if (!candidate) {
        Log::Warning("Sequence: the tween is gone");
        return false;
    }
    Tween& tween = *candidate;
    const char* refusal = nullptr;
    if (&tween == this) refusal = "a sequence cannot hold itself";
    else if (!tween.IsActive()) refusal = "the tween has finished or was killed";
    else if (tween.parent_) refusal = "the tween is already in a sequence";
    else if (tween.started_ || tween.position_ > 0) refusal = "the tween already runs";
    // Walks up the chain of parents, since holding an ancestor would make a loop of sequences that
    // drive and own one another.
    for (const Tween* p = parent_; p && !refusal; p = p->parent_)
        if (p == &tween) refusal = "a sequence cannot hold its own parent";
    if (refusal) {
        Log::Warning(std::string("Sequence: ") + refusal);
        return false;
    }
    // Cut to one cycle because an infinite TotalDuration would make length_ infinite and leave no
    // reachable place for a later Append.
    if (tween.Endless()) {
        Log::Warning("Sequence: an endless tween plays one cycle inside a sequence");
        tween.loops_ = 1;
    }
    return true;
}

// Start times below 0 become 0. After a 2 s tween at 0, inserting a 3 s tween at 1 raises length_
// to 4, and the next Append starts there. The child's delay and loops count in its total.
void SequenceTween::Place(double at, const std::shared_ptr<Tween>& tween) {
    at = std::max(at, 0.0);
    tween->parent_ = this;
    // Kept in start order; equal starts keep the order they were added in.
    auto it = std::upper_bound(children_.begin(), children_.end(), at,
                               [](double t, const Child& c) { return t < c.start; });
    children_.insert(it, Child{at, tween});
    length_ = std::max(length_, at + tween->TotalDuration());
    SetDuration(length_);
    if (tween->manager_) tween->manager_->MarkDirty();
}

bool SequenceTween::Append(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween.get())) return false;
    // Must be noted before Place raises length_. Insert, intervals and callbacks leave it alone,
    // so a later Join still lines up with the last appended tween.
    lastAppendStart_ = length_;
    Place(length_, tween);
    return true;
}

bool SequenceTween::Join(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween.get())) return false;
    Place(lastAppendStart_, tween);
    return true;
}

bool SequenceTween::Insert(double at, const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween.get())) return false;
    Place(at, tween);
    return true;
}

void SequenceTween::AppendInterval(double seconds) {
    if (!CanEdit() || !(seconds > 0)) return;
    length_ += seconds;
    SetDuration(length_);
}

void SequenceTween::PrependInterval(double seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative values.
    if (!CanEdit() || !(seconds > 0)) return;
    for (auto& c : children_) c.start += seconds;
    lastAppendStart_ += seconds;
    length_ += seconds;
    SetDuration(length_);
}

void SequenceTween::AppendCallback(std::function<void()> fn) { InsertCallback(length_, std::move(fn)); }

void SequenceTween::InsertCallback(double at, std::function<void()> fn) {
    // The callback tween is made here and can't be in use elsewhere, so checking the sequence is
    // enough and Accept isn't needed.
    if (!CanEdit()) return;
    Place(at, std::make_shared<CallbackTween>(0, std::move(fn)));
}

void SequenceTween::OnStart() {
    // Children may have been changed since they were placed.
    for (auto& c : children_) length_ = std::max(length_, c.start + c.tween->TotalDuration());
    // A nested sequence placed at 1 with 2 s, then grown to 3 s, moves the end here from 3 to 4.
    // Seek reads the total again after this.
    SetDuration(length_);
}

double SequenceTween::CycleStartPoint(int cycle) const {
    return Loop() == LoopType::Yoyo && cycle % 2 != 0 ? Duration() : 0;
}

double SequenceTween::CycleEndPoint(int cycle) const {
    return Loop() == LoopType::Yoyo && cycle % 2 != 0 ? 0 : Duration();
}

void SequenceTween::RenderAt(double local, int cycle) {
    const double length = Duration();
    double target;
    // Linear uses the seconds as they are, because dividing by the length and multiplying back
    // could round to just short of a child's boundary.
    if (GetEase() == Ease::Linear)
        target = Loop() == LoopType::Yoyo && cycle % 2 != 0 ? length - local : local;
    else
        target = length * EasedProgress(local, cycle);
    target = std::clamp(target, 0.0, length);

    const bool silent = Silent();
    // A jump from cycle 0 to 100 sets cycle_ to 99, so one cycle end is played instead of 100. A
    // gap of exactly 64 is still played in full.
    if (cycle - cycle_ > kMaxCyclesPerStep) cycle_ = cycle - 1;
    if (cycle_ - cycle > kMaxCyclesPerStep) cycle_ = cycle + 1;
    // Finish each cycle passed, then jump (without callbacks) to where the
    // next one begins when that is elsewhere.
    while (cycle_ < cycle && !killed_) {
        // Restart with length 2, going from 1.9 to 0.1 of the next cycle: play to 2, jump silently
        // to 0, which rewinds the children, then play to 0.1. Yoyo starts its next cycle at 2, so
        // no jump is made.
        MoveTimeline(CycleEndPoint(cycle_), silent);
        ++cycle_;
        if (CycleStartPoint(cycle_) != timeline_) MoveTimeline(CycleStartPoint(cycle_), true);
    }
    // Mirror of the loop above for a clock that moves back: go to the cycle's start, step down one
    // cycle, then jump to that cycle's end.
    while (cycle_ > cycle && !killed_) {
        MoveTimeline(CycleStartPoint(cycle_), silent);
        --cycle_;
        if (CycleEndPoint(cycle_) != timeline_) MoveTimeline(CycleEndPoint(cycle_), true);
    }
    if (!killed_) MoveTimeline(target, silent);
}

void SequenceTween::MoveTimeline(double to, bool silent) {
    // Equal counts as forward, so a first render at 0 still makes one pass and runs a callback
    // placed at 0.
    const bool forward = to >= timeline_;
    for (;;) {
        double step = to;
        for (const auto& c : children_) {
            const Tween& t = *c.tween;
            if (t.killed_) continue;
            // Keeps the nearest boundary strictly between here and the goal. From 0 to 1 with a
            // child from 0.3 to 0.7, the stops are 0.3, 0.7 and 1.
            for (double b : {c.start, c.start + t.delay_, c.start + t.TotalDuration()})
                if (forward ? (b > timeline_ && b < step) : (b < timeline_ && b > step)) step = b;
        }
        timeline_ = step;
        if (forward) {
            for (std::size_t i = 0; i < children_.size() && !killed_; ++i) Visit(children_[i], step, true, silent);
        } else {
            // Reverse order lets the earlier of two overlapping children write last, as its value
            // is the one that should remain when going back. killed_ is tested per child because a
            // callback may kill the sequence.
            for (std::size_t i = children_.size(); i-- > 0 && !killed_;) Visit(children_[i], step, false, silent);
        }
        if (step == to || killed_) return;
    }
}

void SequenceTween::Visit(Child& child, double at, bool forward, bool silent) {
    Tween& t = *child.tween;
    if (t.killed_) return;
    if (t.target_.Gone()) {
        t.KillSilently();
        return;
    }
    // Seek is called directly rather than Advance, so the child's pause flag has no effect. A time
    // past the child's end is clamped by Seek, which then completes it.
    const double local = at - child.start;
    if (forward) {
        if (t.complete_ || local < -kTimeTolerance) return;
        t.Seek(local, true, silent);
    } else {
        // A child that hasn't started has shown nothing, so there is nothing to undo.
        if (!t.started_ && !t.complete_) return;
        // Back at or before its start: a child that takes no time (a
        // callback) is armed again too, so a restarted loop runs it.
        if (local <= 0) t.Rewind();
        else t.Seek(local, false, silent);
    }
}

void SequenceTween::OnKilled() {
    for (auto& c : children_) c.tween->KillSilently();
}

int SequenceTween::KillInChildren(const Object& object, bool complete) {
    int count = 0;
    // A matching child counts as one even if it is a sequence; otherwise KillTarget searches
    // inside it.
    for (std::size_t i = 0; i < children_.size(); ++i) count += children_[i].tween->KillTarget(object, complete);
    return count;
}

}  // namespace Zorvik::Platform
