/*
 * The largest rectangle of the wanted aspect is centred in the drawable, and points are converted
 * between window coordinates and pixels relative to that rectangle. The constructor fixes the
 * scale and the view; the conversions only read them and are inverses of each other.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Zorvik::Platform {

Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, float aspect) {
    // Sizes of at least 1 keep the divisions below defined, even for a window reported as
    // zero-sized.
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    drawableWidth = std::max(drawableWidth, 1);
    drawableHeight = std::max(drawableHeight, 1);
    // The negated comparison also catches NaN, which a plain aspect <= 0 would let through.
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = kPortraitAspect;
    windowSize_ = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    pixelsPerPoint_ = {static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
                       static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
    const float w = static_cast<float>(drawableWidth), h = static_cast<float>(drawableHeight);
    int vw = drawableWidth, vh = drawableHeight;
    // A 1000 x 1000 drawable with aspect 0.5 is too wide, so the view becomes 500 x 1000 at x =
    // 250.
    if (w / h > aspect)
        vw = std::clamp(static_cast<int>(std::lround(h * aspect)), 1, drawableWidth);  // bars left and right
    else
        vh = std::clamp(static_cast<int>(std::lround(w / aspect)), 1, drawableHeight);  // bars above and below
    view_ = {(drawableWidth - vw) / 2, (drawableHeight - vh) / 2, vw, vh};
}

Vec2 Letterbox::WindowToLogical(Vec2 p) const {
    return {p.x * pixelsPerPoint_.x - static_cast<float>(view_.x), p.y * pixelsPerPoint_.y - static_cast<float>(view_.y)};
}

Vec2 Letterbox::LogicalToWindow(Vec2 p) const {
    return {(p.x + static_cast<float>(view_.x)) / pixelsPerPoint_.x, (p.y + static_cast<float>(view_.y)) / pixelsPerPoint_.y};
}

bool Letterbox::InView(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(view_.width) && p.y < static_cast<float>(view_.height);
}

Vec2 Letterbox::ClampToView(Vec2 p) const {
    // InView excludes the far edge, so the limit sits just short of it: in a 500-wide view, 500
    // becomes 499.999.
    return {std::clamp(p.x, 0.f, static_cast<float>(view_.width) - 0.001f),
            std::clamp(p.y, 0.f, static_cast<float>(view_.height) - 0.001f)};
}

}  // namespace Zorvik::Platform
