/*
 * Computes where a UI element lies from its anchors, pivot, sizeDelta and Transform. Nothing is
 * cached: a query gathers the ancestors up to the canvas, then works back down with ChildFrame, so
 * a change above shows at once and deep trees cost more per call. The setters here write only this
 * element's fields, though SetSize has to read the parent's frame first.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"

namespace Zorvik::Platform {

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent) const {
    const Vec2 pMin = parent.rect.Min(), pSize = parent.rect.Size();
    const Vec2 aMin = pMin + ScaleEach(pSize, anchorMin_);
    const Vec2 aMax = pMin + ScaleEach(pSize, anchorMax_);
    const Vec2 span = aMax - aMin + sizeDelta_;
    // Insets larger than the anchors' span would make the size negative, so it stops at 0.
    const Vec2 size{std::max(span.x, 0.f), std::max(span.y, 0.f)};
    const Transform& t = transform();
    const Vec2 pivotAt = aMin + ScaleEach(aMax - aMin, pivot_) + anchoredPosition_ + t.LocalPosition().xy();

    UiFrame f;
    f.origin = parent.ToCanvas(pivotAt);
    f.scale = ScaleEach(parent.scale, t.LocalScale().xy());
    // The rectangle is relative to the pivot, which is the frame's origin: 100 x 40 with a centred
    // pivot starts at (-50, -20).
    f.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    f.rotation = parent.rotation + t.LocalRotation();
    return f;
}

UiFrame RectTransform::ParentFrame() const {
    std::vector<const RectTransform*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = transform().Parent(); t; t = t->Parent()) {
        const GameObject& go = t->gameObject();
        // Stops before the canvas object's own RectTransform joins the chain, since the root frame
        // already stands for it.
        if ((canvas = go.GetComponent<Canvas>())) break;
        if (auto* rt = go.GetComponent<RectTransform>()) chain.push_back(rt);
    }
    UiFrame f = UiFrame::Root(canvas ? canvas->CanvasSize() : engine().Service<Input>().ScreenSize());
    // The chain was gathered child first, so it is walked backwards: each frame needs its
    // parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = (*it)->ChildFrame(f);
    return f;
}

UiFrame RectTransform::Frame() const {
    if (auto* c = GetComponent<Canvas>()) return UiFrame::Root(c->CanvasSize());
    return ChildFrame(ParentFrame());
}

Canvas* RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

UiRect RectTransform::ScreenRect() const {
    UiRect r = CanvasRect();
    if (auto* c = GetCanvas()) return c->CanvasToScreen(r);
    const float h = engine().Service<Input>().ScreenSize().y;
    // Flips y: the top edge, r.y + r.height when y runs up, becomes a distance from the top of the
    // screen.
    return {r.x, h - r.y - r.height, r.width, r.height};
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    Vec2 canvasPoint;
    if (auto* c = GetCanvas())
        canvasPoint = c->ScreenToCanvas(screenPoint);
    else
        canvasPoint = {screenPoint.x, engine().Service<Input>().ScreenSize().y - screenPoint.y};
    return Frame().ToLocal(canvasPoint);
}

void RectTransform::SetSize(Vec2 size) {
    // In a parent 800 wide with anchors 0.25 to 0.75, a size of 500 gives a sizeDelta of 100.
    sizeDelta_ = size - ScaleEach(ParentFrame().rect.Size(), anchorMax_ - anchorMin_);
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = anchoredPosition;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Makes up for the pivot so that the insets hold: in a 200 wide parent, left 10 and right 30
    // with a centred pivot give width 160 and offset -10, which puts the left edge at 10.
    anchoredPosition_ = {left - pivot_.x * (left + right), bottom - pivot_.y * (bottom + top)};
}

}  // namespace Zorvik::Platform
