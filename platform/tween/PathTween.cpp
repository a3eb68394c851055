/*
 * Moves a transform channel along a smooth curve, paced by the ease and not by the spacing of the
 * waypoints. OnStart() collects the points and measures the curve into a table of running lengths.
 * RenderAt() finds the eased distance in that table, and PointOn() turns the result into a
 * position. OnStart() has to run first, since RenderAt() reads both lists.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

namespace Zorvik::Platform {
namespace {

constexpr std::size_t kSamplesPerSegment = 16;

}  // namespace

// Only a pointer to the transform is kept, so it must outlive the tween's use of it.
PathTween::PathTween(Transform& transform, TransformChannel channel, std::vector<Vec3> waypoints, double duration)
    : Tween(duration), transform_(&transform), channel_(channel), waypoints_(std::move(waypoints)) {}

void PathTween::OnStart() {
    const Vec3 start = ReadChannel(*transform_, channel_);
    points_.assign(1, start);
    // Relative waypoints all count from the start, not from one another: start 10 with offsets 5
    // and 8 gives 15 and 18.
    for (const Vec3& w : waypoints_) points_.push_back(Relative() ? start + w : w);
    const std::size_t segments = points_.size() - 1;
    lengths_.assign(segments * kSamplesPerSegment + 1, 0.f);
    Vec3 previous = start;
    for (std::size_t i = 1; i < lengths_.size(); ++i) {
        // The i - 1 keeps a segment's last sample in that segment: i = 16 is segment 0 at u = 1, i
        // = 17 is segment 1 at u = 1/16.
        const std::size_t segment = (i - 1) / kSamplesPerSegment;
        const float u = static_cast<float>(i - segment * kSamplesPerSegment) / kSamplesPerSegment;
        const Vec3 p = PointOn(segment, u);
        lengths_[i] = lengths_[i - 1] + (p - previous).Length();
        previous = p;
    }
}

Vec3 PathTween::PointOn(std::size_t segment, float u) const {
    const Vec3 p1 = points_[segment];
    const Vec3 p2 = points_[segment + 1];
    // The path's ends have no outer neighbour, so the end point itself is used twice.
    const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}

void PathTween::RenderAt(double local, int cycle) {
    const double e = std::clamp(EasedProgress(local, cycle), 0.0, 1.0);
    if (points_.size() < 2 || e <= 0) {
        WriteChannel(*transform_, channel_, points_.front());
        return;
    }
    if (e >= 1) {
        WriteChannel(*transform_, channel_, points_.back());
        return;
    }
    // Sample index and fraction at that distance along the curve; a curve of
    // no length is walked by time instead.
    const float total = lengths_.back();
    double sample;
    if (total > 0) {
        const auto d = static_cast<float>(e * total);
        // Finds the first sample beyond d. With lengths 0, 2, 6 and d = 3, i is 2, f is 1/4 and
        // sample is 1.25. The clamp keeps i - 1 and i inside the table.
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        const auto i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(it - lengths_.begin(), 1,
                                                                            static_cast<std::ptrdiff_t>(lengths_.size() - 1)));
        const float span = lengths_[i] - lengths_[i - 1];
        const float f = span > 0 ? (d - lengths_[i - 1]) / span : 0.f;
        sample = static_cast<double>(i - 1) + f;
    } else {
        sample = e * static_cast<double>(lengths_.size() - 1);
    }
    const double along = sample / kSamplesPerSegment;
    // If rounding brings along up to the segment count, this stays on the last segment with u = 1.
    const auto segment = std::min(static_cast<std::size_t>(along), points_.size() - 2);
    const auto u = static_cast<float>(along - static_cast<double>(segment));
    WriteChannel(*transform_, channel_, PointOn(segment, u));
}

}  // namespace Zorvik::Platform
