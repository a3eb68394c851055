#pragma once

#include <array>

#include "platform/base/Math.h"
#include "platform/object/Transform.h"

namespace Zorvik::Platform {

// World-space shapes for hit tests. Every test counts touching as
// overlapping: a point exactly on an edge is inside.

// Axis-aligned rectangle, min <= max.
struct Rect2D {
    Vec2 min, max;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

struct Circle2D {
    Vec2 center;
    float radius = 0;
    Rect2D Bounds() const { return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}}; }
};

// A rectangle under an affine map: a parallelogram, corners in order around
// its edge (either winding, so mirrored transforms are fine).
struct Quad2D {
    std::array<Vec2, 4> corners;

    Rect2D Bounds() const;
    // The local rectangle [min, max] mapped by m.
    static Quad2D FromRect(const Affine2D& m, Vec2 min, Vec2 max);
    // A box of `size` centred on `center`, turned `degrees` about it.
    static Quad2D Box(Vec2 center, Vec2 size, float degrees);
};

bool Contains(const Circle2D& c, Vec2 p);
bool Contains(const Quad2D& q, Vec2 p);
bool Overlaps(const Circle2D& a, const Circle2D& b);
bool Overlaps(const Quad2D& a, const Quad2D& b);
bool Overlaps(const Quad2D& q, const Circle2D& c);

}  // namespace Zorvik::Platform
