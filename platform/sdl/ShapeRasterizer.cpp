/*
 * Turns a shape into an image by evaluating its signed distance at each pixel centre and
 * converting that distance to alpha. Rasterize loops over the pixels and calls Distance, which
 * picks one of the helpers above it; these work relative to the box centre and return negative
 * values inside.
 */
#include "platform/sdl/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace Zorvik::Platform {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
Vec2 Max0(Vec2 v) { return {std::max(v.x, 0.f), std::max(v.y, 0.f)}; }

// q measures from the centre of the corner's arc. For half = (10, 10) and radius 4, the point (10,
// 0) gives q = (4, -6) and 4 + 0 - 4 = 0, on the edge; the centre gives 0 - 6 - 4 = -10.
float RoundedBox(Vec2 p, Vec2 half, float radius) {
    const float r = std::clamp(radius, 0.f, std::min(half.x, half.y));
    const Vec2 q = Abs(p) - half + Vec2{r, r};
    return Max0(q).Length() + std::min(std::max(q.x, q.y), 0.f) - r;
}

// First-order distance to an ellipse: exact on circles, close near the edge
// otherwise, which is all the anti-aliasing needs.
float Ellipse(Vec2 p, Vec2 radii) {
    if (std::abs(radii.x - radii.y) < 1e-3f) return p.Length() - radii.x;
    const float k0 = Vec2{p.x / radii.x, p.y / radii.y}.Length();
    const float k1 = Vec2{p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)}.Length();
    // k1 is zero at the centre, where the formula would divide by zero; the shorter radius is the
    // distance there.
    if (k1 <= 0) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.f) / k1;
}

float Triangle(Vec2 p, Vec2 p0, Vec2 p1, Vec2 p2) {
    const Vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    auto segment = [](Vec2 v, Vec2 e) { return v - e * std::clamp(Dot(v, e) / Dot(e, e), 0.f, 1.f); };
    const Vec2 pq0 = segment(v0, e0), pq1 = segment(v1, e1), pq2 = segment(v2, e2);
    // The sign of the winding makes the side test positive inside whichever way round the corners
    // are given.
    const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.f : -1.f;
    auto side = [s](Vec2 v, Vec2 e) { return s * (v.x * e.y - v.y * e.x); };
    const float d = std::min({Dot(pq0, pq0), Dot(pq1, pq1), Dot(pq2, pq2)});
    const float inside = std::min({side(v0, e0), side(v1, e1), side(v2, e2)});
    return inside > 0 ? -std::sqrt(d) : std::sqrt(d);
}

}  // namespace

float ShapeRasterizer::Distance(SpriteSource::Shape shape, Vec2 p, Vec2 half, float cornerRadius, float thickness) {
    switch (shape) {
        case SpriteSource::Shape::Rect:
            return RoundedBox(p, half, 0);
        case SpriteSource::Shape::RoundedRect:
            return RoundedBox(p, half, cornerRadius);
        case SpriteSource::Shape::Circle:
            return Ellipse(p, half);
        case SpriteSource::Shape::Ring: {
            float t = thickness > 0 ? thickness : 0.1f * std::min(half.x, half.y) * 2.f;
            t = std::min(t, std::min(half.x, half.y));
            // The band lies wholly inside the outer edge. With t = 4, outline distances 0 and -4
            // both give 0, the two edges, and -2 gives -2, the middle of the band.
            return std::abs(Ellipse(p, half) + t * 0.5f) - t * 0.5f;
        }
        case SpriteSource::Shape::Triangle:
            return Triangle(p, {0, -half.y}, {half.x, half.y}, {-half.x, half.y});
    }
    return 1;
}

PixelImage ShapeRasterizer::Rasterize(SpriteSource::Shape shape, int width, int height, float cornerRadius,
                                      float thickness, int pad) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    pad = std::max(pad, 0);
    // Transparent pixels are white too, so linear filtering does not mix a dark colour into the
    // edge.
    PixelImage out(width + 2 * pad, height + 2 * pad, PackArgb(0, 255, 255, 255));
    const Vec2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const Vec2 centre{static_cast<float>(pad) + half.x, static_cast<float>(pad) + half.y};
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre;
            // An edge through the pixel centre gives coverage 0.5 and alpha 128; half a pixel
            // further in it is full, half a pixel out it is zero.
            const float coverage = std::clamp(0.5f - Distance(shape, p, half, cornerRadius, thickness), 0.f, 1.f);
            out.Set(x, y, PackArgb(static_cast<std::uint8_t>(std::lround(coverage * 255.f)), 255, 255, 255));
        }
    return out;
}

}  // namespace Zorvik::Platform
