#pragma once

#include "platform/base/Math.h"

namespace Zorvik::Platform {

// A rectangle of whole pixels, x, y its top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Fits the game's fixed-aspect view into a window, centred, with bars on
// the two sides that are too long. Window points (the units of window and
// mouse events) map to logical pixels: pixels of the view, origin at its
// top-left, which is the screen size the engine is told. The drawable may
// have more pixels than the window has points (high-density displays).
class Letterbox {
public:
    static constexpr float kPortraitAspect = 9.f / 16.f;  // width / height

    Letterbox() = default;
    Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, float aspect = kPortraitAspect);
    // A window whose drawable has as many pixels as it has points.
    Letterbox(int windowWidth, int windowHeight, float aspect = kPortraitAspect)
        : Letterbox(windowWidth, windowHeight, windowWidth, windowHeight, aspect) {}

    // The view in drawable pixels; never smaller than 1 x 1.
    PixelRect View() const { return view_; }
    Vec2 LogicalSize() const { return {static_cast<float>(view_.width), static_cast<float>(view_.height)}; }
    // In window points.
    Vec2 WindowSize() const { return windowSize_; }

    // May lie outside the view (then the point is on a bar).
    Vec2 WindowToLogical(Vec2 windowPoint) const;
    Vec2 LogicalToWindow(Vec2 logical) const;
    bool InView(Vec2 logical) const;
    Vec2 ClampToView(Vec2 logical) const;

private:
    PixelRect view_{0, 0, 1, 1};
    Vec2 pixelsPerPoint_{1, 1};
    Vec2 windowSize_{1, 1};
};

}  // namespace Zorvik::Platform
