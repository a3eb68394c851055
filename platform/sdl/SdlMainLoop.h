#pragma once

#include <functional>

namespace Zorvik::Platform {

class Engine;
class SdlWindow;

// The desktop frame loop: events, Engine::Step with the real time since the
// last frame (at most a tenth of a second, so a stall does not leap the
// game), draw and present, then a wait until the frame's time is up, at the
// engine's targetFrameRate or 60 frames per second when it has none.
class SdlMainLoop {
public:
    static constexpr int kDefaultFrameRate = 60;
    static constexpr double kMaxStep = 0.1;

    struct Limits {
        long frames = 0;     // stop after this many frames; 0: no limit
        double seconds = 0;  // stop after this much real time; 0: no limit
        std::function<bool()> stop;  // asked between frames; true ends the run
    };

    SdlMainLoop(Engine& engine, SdlWindow& window) : engine_(engine), window_(window) {}

    // Runs until the engine quits (closing the window asks it to), a limit
    // is reached or `stop` says so; returns the frames run.
    long Run(const Limits& limits);

private:
    Engine& engine_;
    SdlWindow& window_;
};

}  // namespace Zorvik::Platform
