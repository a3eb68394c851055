/*
 * Converts between screen pixels and canvas units for one canvas. Each conversion derives its
 * scale anew from the current screen size, reference and match, so nothing has to be refreshed
 * after a resize.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace Zorvik::Platform {
namespace {

// Rejects zero, which ScaleFactor would divide by or take the logarithm of, and infinity, which
// would pass the sign test.
bool Positive(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0 && v.y > 0; }

}  // namespace

void Canvas::Awake() { engine().Service<EventSystem>(); }

void Canvas::SetReferenceResolution(Vec2 size) {
    if (!Positive(size)) {
        Log::Warning("Canvas \"" + Name() + "\": reference resolution must be positive");
        return;
    }
    reference_ = size;
}

Vec2 Canvas::ScreenSize() const {
    if (screenSize_) return *screenSize_;
    return engine().Service<Input>().ScreenSize();
}

void Canvas::SetScreenSize(float width, float height) {
    if (!Positive({width, height})) {
        Log::Warning("Canvas \"" + Name() + "\": screen size must be positive");
        return;
    }
    screenSize_ = Vec2{width, height};
}

float Canvas::ScaleFactor() const {
    Vec2 screen = ScreenSize();
    float logW = std::log2(screen.x / reference_.x);
    float logH = std::log2(screen.y / reference_.y);
    return std::exp2(Lerp(logW, logH, match_));
}

Vec2 Canvas::CanvasSize() const { return ScreenSize() / ScaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    float s = ScaleFactor();
    // At scale 2 on a screen 3840 pixels high, pixel y 0 becomes canvas y 1920, the top edge.
    return {screen.x / s, (ScreenSize().y - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    float s = ScaleFactor();
    return {canvas.x * s, ScreenSize().y - canvas.y * s};
}

UiRect Canvas::CanvasToScreen(const UiRect& canvas) const {
    return UiRect::FromCorners(CanvasToScreen(canvas.Min()), CanvasToScreen(canvas.Max()));
}

UiRect Canvas::ScreenToCanvas(const UiRect& screen) const {
    return UiRect::FromCorners(ScreenToCanvas(screen.Min()), ScreenToCanvas(screen.Max()));
}

}  // namespace Zorvik::Platform
