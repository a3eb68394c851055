#pragma once

#include "platform/2d/Collider2D.h"

namespace Zorvik::Platform {

// A circle of Radius() around Offset() in the object's local space. Its world
// centre follows the full transform; its world radius is Radius() times the
// larger of the lossy scale's |x| and |y| (it stays a circle).
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Circle2D WorldCircle() const;

    bool OverlapPoint(Vec2 world) const override { return Contains(WorldCircle(), world); }
    bool Overlaps(const Quad2D& worldBox) const override { return Platform::Overlaps(worldBox, WorldCircle()); }
    Rect2D WorldBounds() const override { return WorldCircle().Bounds(); }

private:
    float radius_ = 0.5f;
};

}  // namespace Zorvik::Platform
