#pragma once

#include "platform/base/Math.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {

class GameObject;

// What a pointer handler learns about the event. Positions are screen pixels.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;           // since the previous event of this pointer
    Vec2 pressPosition;   // where the current (or last) press went down
    Handle<GameObject> pressed;  // the object that took the press, if any
    Handle<GameObject> hit;      // the topmost object under the pointer, if any
    bool dragging = false;
    int pointerId = 0;
};

}  // namespace Zorvik::Platform
