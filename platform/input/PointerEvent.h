#pragma once

#include "platform/base/Math.h"
#include "platform/input/Key.h"

namespace Zorvik::Platform {

// Cancel ends a press without a release at a place (the application went to
// the background, the system took the touch): no click follows it.
enum class PointerAction { Down, Up, Move, Cancel };

// One pointer change in screen pixels (origin top-left, y down). Backends
// give the mouse id 0 and each touch its own id.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position;
    int pointerId = 0;
    bool operator==(const PointerEvent&) const = default;
};

enum class KeyAction { Down, Up };

struct KeyEvent {
    Key key = Key::Unknown;
    KeyAction action = KeyAction::Down;
};

}  // namespace Zorvik::Platform
