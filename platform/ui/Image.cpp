/*
 * Turns an element's screen rectangle and fill settings into the picture's rectangle, the part to
 * show and the matching sprite area. Aspect fitting comes first, so fills cut the fitted picture
 * and not the whole element. Radial fills leave the rectangle whole and give only angles.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {
namespace {

UiRect FitAspect(const UiRect& r, Vec2 pixelSize) {
    if (pixelSize.x <= 0 || pixelSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = pixelSize.x / pixelSize.y;
    // Full width is tried first, then full height if that is too tall: a square sprite in 200 x
    // 100 goes from 200 x 200 to 100 x 100.
    Vec2 size{r.width, r.width / aspect};
    if (size.y > r.height) size = {r.height * aspect, r.height};
    const Vec2 c = r.Center();
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!sprite_ || !rect) return;
    // With both anchors at one point their span is zero, so sizeDelta alone is the size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite_->PixelSize());
}

Image::Geometry Image::ComputeGeometry(const UiRect& screenRect) const {
    Geometry g;
    g.rect = preserveAspect_ && sprite_ ? FitAspect(screenRect, sprite_->PixelSize()) : screenRect;
    g.visible = g.rect;
    const float a = fillAmount_;
    UiRect& v = g.visible;
    switch (fillMethod_) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            if (fillOrigin_ == FillOrigin::Right) {
                // The shift needs the uncut width, so it comes before the scaling below: width 200
                // at 0.25 moves x by 150, then leaves 50.
                v.x += v.width * (1 - a);
                g.uv.x = 1 - a;
            }
            v.width *= a;
            g.uv.width = a;
            break;
        case FillMethod::Vertical:
            // Screen y runs down: filling from the bottom keeps the lower part.
            if (fillOrigin_ != FillOrigin::Top) {
                v.y += v.height * (1 - a);
                g.uv.y = 1 - a;
            }
            v.height *= a;
            g.uv.height = a;
            break;
        case FillMethod::Radial360:
            g.radial = true;
            switch (fillOrigin_) {
                case FillOrigin::Right: g.startDegrees = 0; break;
                case FillOrigin::Bottom: g.startDegrees = 90; break;
                case FillOrigin::Left: g.startDegrees = 180; break;
                case FillOrigin::Top: g.startDegrees = 270; break;
            }
            g.sweepDegrees = 360 * a * (fillClockwise_ ? 1.f : -1.f);
            break;
    }
    return g;
}

}  // namespace Zorvik::Platform
