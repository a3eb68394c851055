#pragma once

#include "platform/2d/Collider2D.h"

namespace Zorvik::Platform {

// A rectangle of Size() around Offset() in the object's local space. It
// follows the full world transform: position, rotation and lossy scale (under
// a rotated, unevenly scaled parent it becomes the parallelogram the
// transform makes of it).
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    Quad2D WorldQuad() const;

    bool OverlapPoint(Vec2 world) const override { return Contains(WorldQuad(), world); }
    bool Overlaps(const Quad2D& worldBox) const override { return Platform::Overlaps(WorldQuad(), worldBox); }
    Rect2D WorldBounds() const override { return WorldQuad().Bounds(); }

private:
    Vec2 size_{1, 1};
};

}  // namespace Zorvik::Platform
