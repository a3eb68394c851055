#pragma once

#include <functional>

#include "platform/object/Component.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {

class RectTransform;

// Something the UI draws in its object's RectTransform (an Image, a
// TextLabel); without a RectTransform on the same object it is neither drawn
// nor hit. A raycast target takes pointer rays that land in its rectangle,
// unless its ray filter turns them down.
class Graphic : public Component {
public:
    using RaycastFilter = std::function<bool(Vec2 screenPoint)>;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Multiplies the colour when drawn; buttons set it for their states.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // Colour times tint.
    Color DrawColor() const { return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a}; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Asked for each ray inside the rectangle; false lets the ray pass to
    // what lies below. An empty filter accepts every ray.
    void SetRaycastFilter(RaycastFilter filter) { filter_ = std::move(filter); }
    bool HasRaycastFilter() const { return static_cast<bool>(filter_); }
    bool AcceptsRay(Vec2 screenPoint) const { return !filter_ || filter_(screenPoint); }

    RectTransform* GetRectTransform() const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    RaycastFilter filter_;
    bool raycastTarget_ = true;
};

}  // namespace Zorvik::Platform
