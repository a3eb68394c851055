/*
 * Offsets the transform from a value read once in OnStart by a damped sine, so frames don't build
 * on each other and dropped frames cause no drift.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace Zorvik::Platform {

PunchTween::PunchTween(Transform& transform, TransformChannel channel, double duration, Vec3 punch, int vibrato,
                       float elasticity)
    : Tween(duration),
      transform_(&transform),
      channel_(channel),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}

void PunchTween::OnStart() { start_ = ReadChannel(*transform_, channel_); }

void PunchTween::RenderAt(double local, int cycle) {
    const double e = EasedProgress(local, cycle);
    if (e <= 0 || e >= 1) {
        WriteChannel(*transform_, channel_, start_);
        return;
    }
    // With vibrato_ 1, e = 0.25 gives sine 1 and damping 0.5625, so 56% of the punch; elasticity_
    // shrinks just the negative half-waves.
    double swing = std::sin(2 * static_cast<double>(kPi) * vibrato_ * e);
    if (swing < 0) swing *= elasticity_;
    const double damping = (1 - e) * (1 - e);
    WriteChannel(*transform_, channel_, start_ + punch_ * static_cast<float>(swing * damping));
}

}  // namespace Zorvik::Platform
