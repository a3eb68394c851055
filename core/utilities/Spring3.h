#pragma once

#include "platform/base/FrameTime.h"
#include "platform/base/Math.h"

namespace Emberlane {

// A damped spring on three independent axes: each component of the value is
// pulled toward its target with acceleration force * (target - value) -
// drag * velocity. Steps are solved exactly, so the motion does not depend on
// the frame rate and stays stable for any step length. Force and drag below
// 0 (or not finite) count as 0.
class Spring3 {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // Advance on real time rather than game time, so that the spring keeps
    // moving while the game is paused or slowed.
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }

    Zorvik::Platform::Vec3 Force() const { return force_; }
    void SetForce(Zorvik::Platform::Vec3 force);
    void SetCommonForce(float force) { SetForce({force, force, force}); }
    Zorvik::Platform::Vec3 Drag() const { return drag_; }
    void SetDrag(Zorvik::Platform::Vec3 drag);
    void SetCommonDrag(float drag) { SetDrag({drag, drag, drag}); }

    Zorvik::Platform::Vec3 Target() const { return target_; }
    void SetTarget(Zorvik::Platform::Vec3 target) { target_ = target; }
    Zorvik::Platform::Vec3 CurrentValue() const { return value_; }
    void SetCurrentValue(Zorvik::Platform::Vec3 value) { value_ = value; }
    Zorvik::Platform::Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Zorvik::Platform::Vec3 velocity) { velocity_ = velocity; }

    // At the target and at rest.
    void ReachEquilibrium();
    bool IsInEquilibrium() const;

    // One frame, on the frame's unscaled or scaled delta. Nothing while disabled.
    void Step(const Zorvik::Platform::FrameTime& time);
    void Step(double seconds);

private:
    Zorvik::Platform::Vec3 force_;
    Zorvik::Platform::Vec3 drag_;
    Zorvik::Platform::Vec3 target_;
    Zorvik::Platform::Vec3 value_;
    Zorvik::Platform::Vec3 velocity_;
    bool enabled_ = true;
    bool unscaledTime_ = false;
};

}  // namespace Emberlane
