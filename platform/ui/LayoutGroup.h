#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/Alignment.h"

namespace Zorvik::Platform {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the children of its object inside its RectTransform, in sibling
// order, every LateUpdate or at once with Rebuild(). Children that are
// inactive or have no RectTransform are skipped. A placed child is anchored
// at the group's top-left corner with its size in sizeDelta; its Transform
// position and scale still apply on top, so tweens keep working.
class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& p) { padding_ = p; }
    // Where the children's block sits in the padded area.
    Alignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment a) { alignment_ = a; }

    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }
    // `area` is the padded area: x, y its top-left from the group's top-left
    // (y down), then its size.
    virtual void Arrange(const std::vector<RectTransform*>& children, Vec2 areaTopLeft, Vec2 areaSize) = 0;
    // Places a child's rectangle by its top-left corner (from the group's
    // top-left, y down) and its size.
    static void Put(RectTransform& child, Vec2 topLeft, Vec2 size);

private:
    Padding padding_;
    Alignment alignment_;
};

}  // namespace Zorvik::Platform
