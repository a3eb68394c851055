#pragma once

#include "platform/base/FrameTime.h"
#include "platform/rx/Observable.h"

namespace Zorvik::Platform {

// Streams driven by one engine's frame loop (Engine::Streams()). They publish
// in the Update phase, right after the components' Update. Subscribe while
// the engine lives.
class FrameStreams {
public:
    // `everyUpdate` publishes the frame count after each Update pass of the
    // loop that advances `time`.
    FrameStreams(const FrameTime& time, Observable<long> everyUpdate)
        : time_(time), everyUpdate_(std::move(everyUpdate)) {}

    // The frame count of each frame.
    Observable<long> EveryUpdate() const { return everyUpdate_; }
    // 0, 1, 2, ... each time `seconds` of game (or unscaled) time have passed;
    // at most one value a frame, the excess carried over.
    Observable<long> Interval(double seconds, bool unscaled = false) const;
    // Once, after `seconds` of game (or unscaled) time, then nothing more.
    Observable<long> Timer(double seconds, bool unscaled = false) const;
    // Once, on the next frame, then nothing more.
    Observable<Unit> NextFrame() const;

private:
    const FrameTime& time_;
    Observable<long> everyUpdate_;
};

}  // namespace Zorvik::Platform
