#pragma once

#include "platform/base/Math.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

constexpr Vec2 ScaleEach(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Where a UI element sits in its canvas: a point of its local space maps to
// canvas units as origin + scale * local (per axis). Local space has the
// element's pivot at 0,0 and `rect` is the element's rectangle in it. Rotation
// is carried for drawing only; rectangles stay axis-aligned.
struct UiFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    UiRect rect;
    float rotation = 0;  // degrees, counter-clockwise on screen

    constexpr Vec2 ToCanvas(Vec2 local) const { return origin + ScaleEach(scale, local); }
    constexpr Vec2 ToLocal(Vec2 canvas) const {
        Vec2 d = canvas - origin;
        return {scale.x == 0 ? 0 : d.x / scale.x, scale.y == 0 ? 0 : d.y / scale.y};
    }
    constexpr UiRect CanvasRect() const { return UiRect::FromCorners(ToCanvas(rect.Min()), ToCanvas(rect.Max())); }

    // The canvas itself: its rectangle from 0,0 to its size.
    static constexpr UiFrame Root(Vec2 canvasSize) { return {{0, 0}, {1, 1}, {0, 0, canvasSize.x, canvasSize.y}, 0}; }
};

}  // namespace Zorvik::Platform
