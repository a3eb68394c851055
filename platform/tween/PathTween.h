#pragma once

#include <cstddef>
#include <vector>

#include "platform/tween/TransformChannel.h"
#include "platform/tween/Tween.h"

namespace Zorvik::Platform {

// Moves a transform along a Catmull-Rom curve through the start position and
// the waypoints (offsets from the start when relative), at an even speed
// along the curve. Eases that overshoot stop at the path's ends.
class PathTween final : public Tween {
public:
    PathTween(Transform& transform, TransformChannel channel, std::vector<Vec3> waypoints, double duration);

protected:
    void OnStart() override;
    void RenderAt(double local, int cycle) override;

private:
    // Point at `u` (0 to 1) on the segment from points_[segment] to the next.
    Vec3 PointOn(std::size_t segment, float u) const;

    Transform* transform_;
    TransformChannel channel_;
    std::vector<Vec3> waypoints_;
    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // curve length at each sample, from the start
};

}  // namespace Zorvik::Platform
