#pragma once

#include "platform/object/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiRect.h"

namespace Zorvik::Platform {

class Canvas;

// The rectangle of a UI element, next to its object's Transform, in canvas
// units (y up).
//
// Against the parent's rectangle (the nearest ancestor with a RectTransform,
// or the canvas): the anchors are fractions of the parent's size; the
// element's size is the anchors' span plus sizeDelta (never below 0); its
// pivot (a fraction of its own size) sits at the anchors' point blended by
// the pivot, plus anchoredPosition. The object's Transform adds on top: its
// local position offsets the pivot (parent units) and its local scale scales
// the rectangle and everything under it around the pivot, so tweens of
// position and scale move what is drawn and what takes rays. Transform
// rotation is only handed to the renderer. Objects without a RectTransform
// between two elements are passed through.
//
// A new RectTransform is 100 x 100, anchored and pivoted at its parent's
// centre. When reparenting UI, keep local values: SetParent(parent, false).
class RectTransform : public Component {
public:
    // The object's RectTransform, added if it has none.
    static RectTransform& Ensure(GameObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    // Sets sizeDelta so that the size becomes `size` under the current anchors.
    void SetSize(Vec2 size);
    // Anchors at one point of the parent, the pivot there, this size.
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {});
    // Anchors spanning the parent, with these insets; the pivot is unchanged.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // In local space: x, y = -pivot * size.
    UiRect Rect() const { return Frame().rect; }
    Vec2 Size() const { return Rect().Size(); }
    // Computed from the canvas down on each call.
    UiFrame Frame() const;
    // After the Transform scales and offsets up to the canvas.
    UiRect CanvasRect() const { return Frame().CanvasRect(); }
    // In screen pixels (y down).
    UiRect ScreenRect() const;
    // The same as ScreenRect: UI has no world space of its own.
    UiRect WorldRect() const { return ScreenRect(); }
    bool ContainsScreenPoint(Vec2 screenPoint) const { return ScreenRect().Contains(screenPoint); }
    // A screen point in this element's local space (see Rect()).
    Vec2 ScreenToLocalPoint(Vec2 screenPoint) const;
    // The nearest canvas at or above this object; nullptr outside a canvas
    // (then canvas units are screen pixels).
    Canvas* GetCanvas() const;

    // This element's frame inside a parent frame.
    UiFrame ChildFrame(const UiFrame& parent) const;

private:
    UiFrame ParentFrame() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_;
};

}  // namespace Zorvik::Platform
