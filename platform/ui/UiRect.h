#pragma once

#include <algorithm>

#include "platform/base/Math.h"

namespace Zorvik::Platform {

// An axis-aligned rectangle: x, y is the corner with the smallest
// coordinates (bottom-left in canvas units, top-left in screen pixels).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Min edges inside, max edges outside, so neighbours never share a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const UiRect&) const = default;

    // The rectangle between two corners given in any order.
    static constexpr UiRect FromCorners(Vec2 a, Vec2 b) {
        float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }
};

}  // namespace Zorvik::Platform
