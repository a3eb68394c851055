/*
 * Turns the local size and offset into the world-space quad that the class's overlap and bounds
 * queries use.
 */
#include "platform/2d/BoxCollider2D.h"

#include <cmath>

#include "platform/object/Transform.h"

namespace Zorvik::Platform {

Quad2D BoxCollider2D::WorldQuad() const {
    // A negative size counts by its magnitude: {-2, 4} gives half extents {1, 2}, which keeps the
    // minimum corner below the maximum.
    Vec2 half{std::abs(size_.x) / 2, std::abs(size_.y) / 2};
    Vec2 o = Offset();
    return Quad2D::FromRect(transform().LocalToWorld(), {o.x - half.x, o.y - half.y}, {o.x + half.x, o.y + half.y});
}

}  // namespace Zorvik::Platform
