#pragma once

#include <memory>

#include "platform/2d/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

// A sprite (or, without one, a plain rectangle of its colour) stretched over
// the element's rectangle, tinted by its colour.
//
// Filled images show only part of it: Horizontal and Vertical cut the
// rectangle from the fill origin (Left or Right, Bottom or Top); Radial360
// shows a pie slice starting at the origin's edge (Top is 12 o'clock) going
// clockwise unless told otherwise. An origin that does not suit the method
// counts as Left (Horizontal) or Bottom (Vertical). PreserveAspect fits the sprite's aspect
// inside the rectangle, centred.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class FillOrigin { Left, Right, Bottom, Top };

    // What to draw in screen pixels, worked out for the renderer.
    struct Geometry {
        UiRect rect;          // the picture, after PreserveAspect
        UiRect visible;       // linear fills: the part shown; otherwise rect
        UiRect uv{0, 0, 1, 1};  // the sprite part matching `visible`, 0..1 from its top-left
        bool radial = false;
        float startDegrees = 0;  // radial: clockwise from 3 o'clock on screen
        float sweepDegrees = 0;  // radial: signed, positive clockwise
    };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the element's rectangle to the sprite's size, one canvas unit a
    // sprite pixel: the anchors close on their minimum and sizeDelta becomes
    // that size. Nothing without a sprite or a RectTransform.
    void SetNativeSize();

    // For the element's rectangle in screen pixels.
    Geometry ComputeGeometry(const UiRect& screenRect) const;

private:
    std::shared_ptr<Sprite> sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Zorvik::Platform
