#pragma once

#include <cstdint>

#include "platform/2d/Shapes2D.h"
#include "platform/object/Component.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {

// Base of the 2D colliders. A collider follows its object's world transform
// every time it is queried (nothing is cached), takes part in Physics2D
// queries only while active and enabled, and sits on its object's Layer()
// (0 to 31; any other value matches no mask). A destroyed collider still
// answers queries until the destroy phase of that frame.
class Collider2D : public Component {
public:
    // Centre of the shape in the object's local space (scaled with it).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    int Layer() const;

    virtual bool OverlapPoint(Vec2 world) const = 0;
    virtual bool Overlaps(const Quad2D& worldBox) const = 0;
    virtual Rect2D WorldBounds() const = 0;

    // Queries report colliders in creation order.
    std::uint64_t CreationSerial() const { return serial_; }

protected:
    Collider2D();
    void OnEnable() final;
    void OnDisable() final;

private:
    Vec2 offset_{};
    std::uint64_t serial_;
};

}  // namespace Zorvik::Platform
