#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform::Testing {

// A headless engine on a manual UTC clock that moves with the frames.
class HeadlessEngine {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    HeadlessEngine() {
        auto clock = std::make_unique<ManualUtcClock>();
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
    }

    Engine& engine() { return engine_; }
    ManualUtcClock& clock() { return *clock_; }

    void StepFrame(double dt = kFrame) {
        clock_->Advance(dt);
        engine_.Step(dt);
    }
    void StepFrames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) StepFrame(dt);
    }
    // Whole frames of `dt` covering `seconds`.
    void StepSeconds(double seconds, double dt = kFrame) {
        StepFrames(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
    }

private:
    Engine engine_;
    ManualUtcClock* clock_;
};

// GoogleTest fixture: a headless engine and the log of the test. The engine
// is torn down in TearDown, before the members of derived fixtures, so
// components may refer to those members until the end.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Log::SetEchoToStderr(false); }
    ~EngineTest() override { Log::SetEchoToStderr(true); }
    void TearDown() override { headless_.reset(); }

    Engine& engine() { return headless_->engine(); }
    ManualUtcClock& clock() { return headless_->clock(); }
    World& world() { return headless_->engine().GetWorld(); }
    void StepFrame(double dt = HeadlessEngine::kFrame) { headless_->StepFrame(dt); }
    void StepFrames(int n, double dt = HeadlessEngine::kFrame) { headless_->StepFrames(n, dt); }
    void StepSeconds(double s, double dt = HeadlessEngine::kFrame) { headless_->StepSeconds(s, dt); }

    LogCapture log;

private:
    std::unique_ptr<HeadlessEngine> headless_ = std::make_unique<HeadlessEngine>();
};

}  // namespace Zorvik::Platform::Testing
