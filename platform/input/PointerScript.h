#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/PointerEvent.h"

namespace Zorvik::Platform {

// Timed pointer actions read from text, one a line:
//   FRAME press X Y
//   FRAME move X Y
//   FRAME release X Y
// FRAME is the engine frame the action is applied in (the first frame is 1);
// X, Y are pixels of a screen of a given size, origin top-left, y down,
// fractions allowed, from 0 to the width and height. Fields are separated by
// spaces or tabs. Blank lines and lines whose first non-blank character is
// '#' are ignored. Frames never decrease; actions of one frame keep their
// order.
struct PointerScriptAction {
    long frame = 0;
    PointerAction action = PointerAction::Move;
    Vec2 position;
    bool operator==(const PointerScriptAction&) const = default;
};

struct PointerScriptError {
    int line = 0;  // 1-based
    std::string message;
};

class PointerScript {
public:
    // nullopt, with `error` naming the first bad line, when a line breaks
    // the format.
    static std::optional<std::vector<PointerScriptAction>> Parse(std::string_view text, Vec2 screenSize,
                                                                 PointerScriptError& error);
};

}  // namespace Zorvik::Platform
