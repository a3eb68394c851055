/*
 * Moves a three-axis value toward its target as a damped spring, each axis on its own. StepAxis
 * turns the value into an offset from the target, Advance solves that offset for the whole
 * interval, and the result is shifted back. Being closed form, the solution does not blow up on a
 * long frame as stepwise integration can.
 */
#include "core/utilities/Spring3.h"

#include <cmath>

namespace Emberlane {

using Zorvik::Platform::FrameTime;
using Zorvik::Platform::Vec3;

namespace {

// Closer than this to the target, and slower than kRestSpeed, a spring is at rest.
constexpr double kRestDistance = 1e-5;
constexpr double kRestSpeed = 1e-4;

// NaN, infinities and negatives become 0, so Advance gets only finite, non-negative coefficients.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.f; }

// y'' = -k y - c y' over t seconds, from (y, v), solved in closed form.
void Advance(double k, double c, double t, double& y, double& v) {
    const double y0 = y, v0 = v;
    if (k <= 0) {
        if (c <= 0) {
            y = y0 + v0 * t;
            return;
        }
        // Without force the value coasts to a stop: v0 = 4 and c = 2 carry it at most 2 further.
        const double e = std::exp(-c * t);
        y = y0 + v0 * (1 - e) / c;
        v = v0 * e;
        return;
    }
    const double w = std::sqrt(k);
    const double zeta = c / (2 * w);
    // Near zeta = 1 the other branches would divide by a wd or r1 - r2 close to zero.
    if (std::abs(zeta - 1) < 1e-9) {
        const double e = std::exp(-w * t);
        const double b = v0 + w * y0;
        y = (y0 + b * t) * e;
        v = (v0 - w * b * t) * e;
    } else if (zeta < 1) {
        const double a = zeta * w;
        const double wd = w * std::sqrt(1 - zeta * zeta);
        const double e = std::exp(-a * t);
        const double cs = std::cos(wd * t), sn = std::sin(wd * t);
        const double b = (v0 + a * y0) / wd;
        y = e * (y0 * cs + b * sn);
        v = e * (v0 * cs - (a * b + y0 * wd) * sn);
    } else {
        const double s = w * std::sqrt(zeta * zeta - 1);
        // For k = 4 and c = 5, w = 2, zeta = 1.25 and s = 1.5, giving the decay rates -1 and -4.
        const double r1 = -zeta * w + s, r2 = -zeta * w - s;
        const double a1 = (v0 - r2 * y0) / (r1 - r2), a2 = y0 - a1;
        const double e1 = std::exp(r1 * t), e2 = std::exp(r2 * t);
        y = a1 * e1 + a2 * e2;
        v = a1 * r1 * e1 + a2 * r2 * e2;
    }
}

void StepAxis(float force, float drag, float target, float& value, float& velocity, double t) {
    double y = static_cast<double>(value) - target, v = velocity;
    Advance(force, drag, t, y, v);
    // IsInEquilibrium compares exactly, so an axis near rest is snapped onto the target. Both
    // tests are needed, as an oscillating spring passes the target at speed.
    if (force > 0 && std::abs(y) < kRestDistance && std::abs(v) < kRestSpeed) {
        value = target;
        velocity = 0;
        return;
    }
    value = static_cast<float>(target + y);
    velocity = static_cast<float>(v);
}

}  // namespace

void Spring3::SetForce(Vec3 force) { force_ = {NonNegative(force.x), NonNegative(force.y), NonNegative(force.z)}; }

void Spring3::SetDrag(Vec3 drag) { drag_ = {NonNegative(drag.x), NonNegative(drag.y), NonNegative(drag.z)}; }

void Spring3::ReachEquilibrium() {
    value_ = target_;
    velocity_ = {};
}

bool Spring3::IsInEquilibrium() const { return value_ == target_ && velocity_ == Vec3{}; }

void Spring3::Step(const FrameTime& time) { Step(unscaledTime_ ? time.unscaledDeltaTime : time.deltaTime); }

void Spring3::Step(double seconds) {
    // Written as a negated test so that NaN is rejected too.
    if (!enabled_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    StepAxis(force_.x, drag_.x, target_.x, value_.x, velocity_.x, seconds);
    StepAxis(force_.y, drag_.y, target_.y, value_.y, velocity_.y, seconds);
    StepAxis(force_.z, drag_.z, target_.z, value_.z, velocity_.z, seconds);
}

}  // namespace Emberlane
