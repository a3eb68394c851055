/*
 * Derives a circle collider's world-space circle from its transform on each call.
 */
#include "platform/2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

namespace Zorvik::Platform {

Circle2D CircleCollider2D::WorldCircle() const {
    const Transform& t = transform();
    Vec3 s = t.LossyScale();
    // Under a scale of (2, -3) this is 3, so radius 0.5 becomes 1.5.
    float scale = std::max(std::abs(s.x), std::abs(s.y));
    return {t.LocalToWorld().Apply(Offset()), std::abs(radius_) * scale};
}

}  // namespace Zorvik::Platform
