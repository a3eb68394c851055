#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

// A timeline of tweens, played as one tween: its clock drives each child's
// clock (a child's own delay counts inside its slot; its own time scale and
// pause are not used). The ease maps the whole timeline, Linear by default.
// Looping replays the children; Yoyo plays every other cycle backwards;
// Incremental acts as Restart. Children run their OnComplete and callbacks
// run only while the timeline moves forwards. Killing the sequence kills its
// children; a killed child drops out without moving the others.
//
// Children are placed when added, so set a tween's delay, duration and loops
// before adding it. Nothing can be added once the sequence has started.
class SequenceTween final : public Tween {
public:
    SequenceTween() : Tween(0) {}

    // Each returns false, with a warning, when the tween cannot be placed: it
    // is finished, already runs or sits in a sequence, or this one has started.
    bool Append(const std::shared_ptr<Tween>& tween);
    // At the start of the last appended tween.
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(double at, const std::shared_ptr<Tween>& tween);
    void AppendInterval(double seconds);
    // Moves everything placed so far later by `seconds`.
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(double at, std::function<void()> fn);

protected:
    void OnStart() override;
    void RenderAt(double local, int cycle) override;
    void OnKilled() override;
    int KillInChildren(const Object& object, bool complete) override;

private:
    struct Child {
        double start;
        std::shared_ptr<Tween> tween;
    };

    bool CanEdit() const;
    bool Accept(Tween* candidate) const;
    void Place(double at, const std::shared_ptr<Tween>& tween);
    double CycleStartPoint(int cycle) const;
    double CycleEndPoint(int cycle) const;
    // Moves the timeline to `to`, stopping at every child's start, delay end
    // and end on the way so their changes happen in time order.
    void MoveTimeline(double to, bool silent);
    void Visit(Child& child, double at, bool forward, bool silent);

    std::vector<Child> children_;
    double length_ = 0;
    double lastAppendStart_ = 0;
    double timeline_ = 0;
    int cycle_ = 0;
};

}  // namespace Zorvik::Platform
