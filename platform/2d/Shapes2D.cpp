/*
 * Implements the hit tests behind the collider queries. Quad tests reject by bounding box first,
 * then do the exact work: edge sides for points, separating axes for two quads, and edge distances
 * for circles. Comparisons are arranged so that touching shapes count as overlapping.
 */
#include "platform/2d/Shapes2D.h"

#include <algorithm>
#include <limits>

namespace Zorvik::Platform {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float DistanceSquaredToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = Dot(ab, ab);
    // t is the nearest point's position along the segment, clamped to its ends; a zero-length
    // segment uses a. For a = (0, 0), b = (4, 0), p = (6, 1), t is 24 / 16, clamped to 1, and the
    // result is 4 + 1 = 5.
    float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    Vec2 d = ap - ab * t;
    return Dot(d, d);
}

// True when the projections of a and b onto `axis` are apart.
bool Separated(const Quad2D& a, const Quad2D& b, Vec2 axis) {
    float aMin = std::numeric_limits<float>::max(), aMax = -aMin, bMin = aMin, bMax = -aMin;
    for (Vec2 p : a.corners) {
        float d = Dot(p, axis);
        aMin = std::min(aMin, d);
        aMax = std::max(aMax, d);
    }
    for (Vec2 p : b.corners) {
        float d = Dot(p, axis);
        bMin = std::min(bMin, d);
        bMax = std::max(bMax, d);
    }
    // Strict comparisons, so projections that merely meet are not apart.
    return aMax < bMin || bMax < aMin;
}

bool SeparatedByEdgeOf(const Quad2D& edges, const Quad2D& a, const Quad2D& b) {
    for (std::size_t i = 0; i < 4; ++i) {
        Vec2 e = edges.corners[(i + 1) % 4] - edges.corners[i];
        if (e.x == 0 && e.y == 0) continue;
        // The axis is the edge's normal. It need not be unit length, since both shapes are
        // projected onto the same one.
        if (Separated(a, b, {-e.y, e.x})) return true;
    }
    return false;
}

}  // namespace

Rect2D Quad2D::Bounds() const {
    Rect2D r{corners[0], corners[0]};
    for (Vec2 p : corners) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

Quad2D Quad2D::FromRect(const Affine2D& m, Vec2 min, Vec2 max) {
    // Goes round the rectangle, because the tests treat consecutive corners as edges.
    return {{m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max), m.Apply({min.x, max.y})}};
}

Quad2D Quad2D::Box(Vec2 center, Vec2 size, float degrees) {
    // Taking absolute values makes a negative size give the same box as a positive one.
    Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    return FromRect(Affine2D::TRS(center, degrees, {1, 1}), {-half.x, -half.y}, half);
}

bool Contains(const Circle2D& c, Vec2 p) {
    Vec2 d = p - c.center;
    return Dot(d, d) <= c.radius * c.radius;
}

bool Contains(const Quad2D& q, Vec2 p) {
    // The bounds check also keeps a quad flattened to a line from reaching
    // past its ends.
    if (!q.Bounds().Contains(p)) return false;
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        float s = Cross(q.corners[(i + 1) % 4] - q.corners[i], p - q.corners[i]);
        anyPositive |= s > 0;
        anyNegative |= s < 0;
    }
    // An inside point lies on the same side of all four edges, whichever way the corners wind. A
    // zero means it is on an edge's line and counts for neither side.
    return !(anyPositive && anyNegative);
}

bool Overlaps(const Circle2D& a, const Circle2D& b) {
    Vec2 d = b.center - a.center;
    float r = a.radius + b.radius;
    return Dot(d, d) <= r * r;
}

bool Overlaps(const Quad2D& a, const Quad2D& b) {
    if (!a.Bounds().Overlaps(b.Bounds())) return false;
    // Both quads' normals are needed: a gap may show only along an edge direction of one of them.
    return !SeparatedByEdgeOf(a, a, b) && !SeparatedByEdgeOf(b, a, b);
}

bool Overlaps(const Quad2D& q, const Circle2D& c) {
    if (!q.Bounds().Overlaps(c.Bounds())) return false;
    // Catches a small circle deep inside the quad, which reaches none of the edges.
    if (Contains(q, c.center)) return true;
    float r2 = c.radius * c.radius;
    for (std::size_t i = 0; i < 4; ++i)
        if (DistanceSquaredToSegment(c.center, q.corners[i], q.corners[(i + 1) % 4]) <= r2) return true;
    return false;
}

}  // namespace Zorvik::Platform
