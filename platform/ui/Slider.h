#pragma once

#include "platform/object/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Zorvik::Platform {

class RectTransform;

// A value between min and max shown by a fill. The fill rect's image, when
// it has a fill method, gets the normalised value as its fill amount;
// otherwise the fill rect's anchors are set to cover that part of its parent
// along the direction. An optional handle rect is anchored at the value.
//
// Pressing or dragging on the slider (hit through the graphics on its object
// or below it) sets the value from the pointer's place
// along the fill rect's parent (or the slider itself), while interactable.
// Value changes notify OnValueChanged; SetValueWithoutNotify does not.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Min() const { return min_; }
    float Max() const { return max_; }
    // The value is clamped (and rounded with whole numbers) again, notifying
    // if it changes. Max below min is raised to min.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at min, 1 at max; 0 when min equals max.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rect);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    UiEventView<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    float Constrain(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screenPoint);
    bool Horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    UiEvent<float> onValueChanged_;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
};

}  // namespace Zorvik::Platform
