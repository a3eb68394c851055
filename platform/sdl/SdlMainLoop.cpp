/*
 * Runs the engine frame by frame against the performance counter. Each turn checks the limits,
 * pumps events, steps the engine, matches the system cursor to CursorState, presents, and then
 * waits; the time measured by that wait becomes the next step's dt. The first step has no
 * measurement yet, so it uses the nominal frame time.
 */
#include "platform/sdl/SdlMainLoop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/input/CursorState.h"
#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlWindow.h"

namespace Zorvik::Platform {
namespace {

class FramePacer {
public:
    FramePacer() : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

    // Waits until `target` seconds have passed since the previous call, then
    // returns the seconds that did pass.
    double WaitFor(double target) {
        double spent = Since(last_);
        if (spent < target) {
            const auto ms = static_cast<Uint32>((target - spent) * 1000.0);
            // SDL_Delay may oversleep, so it gets one millisecond less than the remainder and the
            // loop below polls the rest: with 16.7 ms left it sleeps 15.
            if (ms > 1) SDL_Delay(ms - 1);
            while (Since(last_) < target) SDL_Delay(0);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        spent = static_cast<double>(now - last_) / frequency_;
        last_ = now;
        return spent;
    }

private:
    double Since(Uint64 then) const { return static_cast<double>(SDL_GetPerformanceCounter() - then) / frequency_; }

    double frequency_;
    Uint64 last_;
};

}  // namespace

long SdlMainLoop::Run(const Limits& limits) {
    SdlEventPump events(window_);
    const PixelRect view = window_.View().View();
    LogicalScreen::Apply(engine_, view.width, view.height);
    FramePacer pacer;
    auto frameTime = [this] {
        const int fps = engine_.Time().targetFrameRate > 0 ? engine_.Time().targetFrameRate : kDefaultFrameRate;
        return 1.0 / fps;
    };
    const double startTime = engine_.Time().unscaledTime;
    double dt = frameTime();
    long frames = 0;
    while (!engine_.QuitRequested()) {
        if (limits.frames > 0 && frames >= limits.frames) break;
        if (limits.seconds > 0 && engine_.Time().unscaledTime - startTime >= limits.seconds) break;
        if (limits.stop && limits.stop()) break;
        events.Pump(engine_);
        // Pump may have carried a quit request; leaving here avoids stepping and counting one more
        // frame.
        if (engine_.QuitRequested()) break;
        engine_.Step(dt);
        const bool cursor = engine_.Service<CursorState>().SystemCursorVisible();
        if (cursor != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE)) SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
        window_.DrawAndPresent(engine_);
        ++frames;
        // The frame time is read again each turn, so a changed targetFrameRate applies to this
        // wait. A 0.4 s stall is stepped as 0.1 s.
        dt = std::min(pacer.WaitFor(frameTime()), kMaxStep);
    }
    return frames;
}

}  // namespace Zorvik::Platform
