/*
 * Builds timed streams on top of the per-frame stream, with no clock of their own. Each
 * subscription gets its own start frame, and Interval also its own elapsed time and count, so
 * subscribers to one stream don't disturb each other.
 */
#include "platform/FrameStreams.h"

#include <memory>

namespace Zorvik::Platform {

Observable<long> FrameStreams::Interval(double seconds, bool unscaled) const {
    const FrameTime* time = &time_;
    Observable<long> frames = everyUpdate_;
    return Observable<long>([seconds, unscaled, time, frames](std::function<void(const long&)> fn) {
        struct State {
            double elapsed = 0;
            long count = 0;
        };
        auto st = std::make_shared<State>();
        // Without this, subscribing before the frame's publication would count a delta that had
        // mostly passed already.
        const long startFrame = time->frameCount;  // the frame of subscription does not count
        return frames.Subscribe([st, seconds, unscaled, fn, time, startFrame](const long& frame) {
            if (frame <= startFrame) return;
            st->elapsed += unscaled ? time->unscaledDeltaTime : time->deltaTime;
            if (st->elapsed + kTimeSlack < seconds) return;
            // Subtracts rather than resets, so the rhythm doesn't drift. For 1 s and frames of 0.4
            // s, the third frame reaches 1.2, publishes 0 and keeps 0.2; the fifth reaches 1.0 and
            // publishes 1.
            st->elapsed -= seconds;
            if (st->elapsed < 0) st->elapsed = 0;
            fn(st->count++);
        });
    });
}

// Publishes the interval's first value, 0, and ends there.
Observable<long> FrameStreams::Timer(double seconds, bool unscaled) const { return Interval(seconds, unscaled).First(); }

Observable<Unit> FrameStreams::NextFrame() const {
    const FrameTime* time = &time_;
    Observable<long> frames = everyUpdate_;
    return Observable<Unit>([time, frames](std::function<void(const Unit&)> fn) {
        const long startFrame = time->frameCount;
        return frames.Where([startFrame](const long& frame) { return frame > startFrame; })
            .First()
            .Subscribe([fn](const long&) { fn(Unit{}); });
    });
}

}  // namespace Zorvik::Platform
