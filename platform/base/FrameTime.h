#pragma once

namespace Zorvik::Platform {

// Waits on the clock end when it is this close to their target: summed frame
// deltas round (60 steps of 1/60 s fall just short of 1 s).
inline constexpr double kTimeSlack = 1e-7;

// Frame clock, advanced by Engine::Step. Game time runs at timeScale.
struct FrameTime {
    double deltaTime = 0;          // scaled seconds of the current frame
    double unscaledDeltaTime = 0;  // real seconds of the current frame
    double timeScale = 1;
    double time = 0;           // scaled seconds since start
    double unscaledTime = 0;   // unscaled seconds since start
    long frameCount = 0;       // frames begun so far; the first frame is 1
    double fixedDeltaTime = 1.0 / 50.0;  // scaled seconds of one fixed step; 0 or less: no fixed steps
    double fixedTime = 0;                // scaled seconds of the fixed steps run so far
    long fixedStepCount = 0;             // fixed steps run so far
    int targetFrameRate = -1;  // -1: the platform default
};

}  // namespace Zorvik::Platform
