/*
 * Keeps a number inside a range and shows it through the anchors or fill amount of two optional
 * rects. Value setters and pointer events all end in Set, which constrains the value, stores it,
 * redraws and then notifies if asked. Changes of range or rounding send the stored value down the
 * same path, so it obeys the new limits at once.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        Log::Warning("Slider \"" + Name() + "\": range must be finite");
        return;
    }
    min_ = min;
    // Constrain passes both limits to std::clamp, which requires that the lower does not exceed
    // the upper.
    max_ = std::max(min, max);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Constrain(float v) const {
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (wholeNumbers_) {
        // Rounding alone can leave the range: with 0.5 to 3.5, a value of 3.5 rounds to 4 and is
        // brought back to 3. A range of 0.2 to 0.8 gives lo 1 and hi 0, holds no whole number, and
        // leaves the value unrounded.
        const float lo = std::ceil(min_), hi = std::floor(max_);
        if (lo <= hi) v = std::clamp(std::round(v), lo, hi);
    }
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    // Compared after constraining, so dragging further past a limit does not notify again.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    auto along = [axis](Vec2& v) -> float& { return axis == 0 ? v.x : v.y; };

    if (auto* fill = fill_.Get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->GetFillMethod() != Image::FillMethod::None) {
            image->SetFillAmount(t);
        } else {
            Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
            // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
            along(lo) = Reversed() ? 1 - t : 0;
            along(hi) = Reversed() ? 1 : t;
            fill->SetAnchors(lo, hi);
        }
    }
    if (auto* handle = handle_.Get()) {
        Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        along(lo) = along(hi) = Reversed() ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    if (!interactable_ || !CanvasGroup::AllowsInteraction(gameObject())) return;
    // The fill's anchors are fractions of its parent, so the pointer is measured there too; the
    // fill's own rectangle may change with the value.
    RectTransform* track = nullptr;
    if (auto* fill = fill_.Get())
        if (Transform* p = fill->transform().Parent()) track = p->gameObject().GetComponent<RectTransform>();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    const UiRect r = track->Rect();
    const Vec2 local = track->ScreenToLocalPoint(screenPoint);
    const float size = Horizontal() ? r.width : r.height;
    if (size <= 0) return;
    float t = Horizontal() ? (local.x - r.x) / size : (local.y - r.y) / size;
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace Zorvik::Platform
