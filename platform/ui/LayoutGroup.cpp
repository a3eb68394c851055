/*
 * Collects the children that take part and passes them, with the padded area, to the subclass's
 * Arrange, which positions them through Put.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {

void LayoutGroup::Rebuild() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* t : transform().Children()) {
        GameObject& go = t->gameObject();
        if (!go.ActiveSelf() || go.IsDestroying()) continue;
        if (auto* rt = go.GetComponent<RectTransform>()) children.push_back(rt);
    }
    const Vec2 size = self->Size();
    const Vec2 topLeft{padding_.left, padding_.top};
    const Vec2 area{size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
    Arrange(children, topLeft, area);
}

void LayoutGroup::Put(RectTransform& child, Vec2 topLeft, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // The anchor is the parent's top-left and y runs up, hence the minus: a 100 x 40 child with a
    // centred pivot placed at (10, 20) gets (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

}  // namespace Zorvik::Platform
