/*
 * Picks a list of random offsets once at the start and then blends from one to the next, so looped
 * cycles repeat the same shake.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

namespace Zorvik::Platform {

ShakeTween::ShakeTween(Transform& transform, TransformChannel channel, double duration, Vec3 strength, int vibrato,
                       float randomness)
    : Tween(duration),
      transform_(&transform),
      channel_(channel),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.f, 180.f)) {}

void ShakeTween::OnStart() {
    start_ = ReadChannel(*transform_, channel_);
    const int moves = vibrato_ + 1;
    // With vibrato_ 2 there are 3 moves and 4 entries: zero, full strength, half strength, zero.
    // The zero ends make the shake leave from and return to the start.
    offsets_.assign(static_cast<std::size_t>(moves) + 1, Vec3{});
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < moves; ++i) {
        if (i > 1) angle += 180.f + Random::Range(-randomness_, randomness_);
        const float fade = 1.f - static_cast<float>(i - 1) / static_cast<float>(moves - 1);
        const float r = angle * kDegToRad;
        offsets_[static_cast<std::size_t>(i)] = {std::cos(r) * strength_.x * fade, std::sin(r) * strength_.y * fade,
                                                 0.f};
    }
}

void ShakeTween::RenderAt(double local, int cycle) {
    const double e = EasedProgress(local, cycle);
    // Also guards the lookup below: with e under 1, i + 1 stays inside offsets_, while e = 1 would
    // read one past the end.
    if (e <= 0 || e >= 1) {
        WriteChannel(*transform_, channel_, start_);
        return;
    }
    const double x = e * static_cast<double>(offsets_.size() - 1);
    const auto i = static_cast<std::size_t>(x);
    const auto f = static_cast<float>(x - static_cast<double>(i));
    WriteChannel(*transform_, channel_, start_ + Lerp(offsets_[i], offsets_[i + 1], f));
}

}  // namespace Zorvik::Platform
