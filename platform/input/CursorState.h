#pragma once

#include "platform/EngineService.h"

namespace Zorvik::Platform {

// Whether the system's pointer cursor is drawn, made with
// engine.Service<CursorState>(). The host reads it each frame and shows or
// hides its cursor; headless runs only keep the flag.
class CursorState final : public EngineService {
public:
    explicit CursorState(Engine&) {}

    bool SystemCursorVisible() const { return visible_; }
    void SetSystemCursorVisible(bool visible) { visible_ = visible; }

private:
    bool visible_ = true;
};

}  // namespace Zorvik::Platform
