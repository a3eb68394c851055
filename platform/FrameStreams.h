#pragma once

#include "platform/rx/Observable.h"

namespace Zorvik::Platform {

class Engine;

// Streams driven by the frame loop of the current engine. They publish in
// the Update phase, right after the components' Update.
namespace FrameStreams {
// The frame count of each frame.
Observable<long> EveryUpdate();
// 0, 1, 2, ... each time `seconds` of game (or unscaled) time have passed;
// at most one value a frame, the excess carried over.
Observable<long> Interval(double seconds, bool unscaled = false);
// Once, after `seconds` of game (or unscaled) time, then nothing more.
Observable<long> Timer(double seconds, bool unscaled = false);
// Once, on the next frame, then nothing more.
Observable<Unit> NextFrame();
}  // namespace FrameStreams

}  // namespace Zorvik::Platform
