#include "platform/FrameStreams.h"

#include <memory>

#include "platform/Engine.h"

namespace Zorvik::Platform::FrameStreams {
namespace {

double FrameDelta(const Engine& e, bool unscaled) {
    return unscaled ? e.Time().unscaledDeltaTime : e.Time().deltaTime;
}

}  // namespace

Observable<long> EveryUpdate() { return Engine::Current().EveryUpdate(); }

Observable<long> Interval(double seconds, bool unscaled) {
    return Observable<long>([seconds, unscaled](std::function<void(const long&)> fn) {
        Engine& e = Engine::Current();
        struct State {
            double elapsed = 0;
            long count = 0;
        };
        auto st = std::make_shared<State>();
        const long startFrame = e.Time().frameCount;  // the frame of subscription does not count
        return e.EveryUpdate().Subscribe([st, seconds, unscaled, fn, &e, startFrame](const long& frame) {
            if (frame <= startFrame) return;
            st->elapsed += FrameDelta(e, unscaled);
            if (st->elapsed + kTimeSlack < seconds) return;
            st->elapsed -= seconds;
            if (st->elapsed < 0) st->elapsed = 0;
            fn(st->count++);
        });
    });
}

Observable<long> Timer(double seconds, bool unscaled) { return Interval(seconds, unscaled).First(); }

Observable<Unit> NextFrame() {
    return Observable<Unit>([](std::function<void(const Unit&)> fn) {
        const long startFrame = Engine::Current().Time().frameCount;
        return EveryUpdate()
            .Where([startFrame](const long& frame) { return frame > startFrame; })
            .First()
            .Subscribe([fn](const long&) { fn(Unit{}); });
    });
}

}  // namespace Zorvik::Platform::FrameStreams
