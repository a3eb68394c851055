#pragma once

#include <cstdint>
#include <map>

#include "platform/base/Math.h"

namespace Zorvik::Platform {

class Engine;
class SdlWindow;

// Hands SDL's events to the engine, between frames:
// - quit and window close: Engine::Quit;
// - resize: the window's letterbox is measured again and the engine told the
//   new logical screen size;
// - focus lost / gained (and the app going to the background and back):
//   Engine::SetApplicationPaused(true / false);
// - left mouse button and motion: Input's pointer queue as pointer 0;
// - touches: the first finger as pointer 1; further fingers only when the
//   engine has multi-touch on (pointers 2, 3, ...);
// - keys the game reads, without key repeat: Input's key queue.
// Pointer positions become logical pixels of the view. A press that lands on
// a letterbox bar is ignored; a held pointer that leaves the view is kept at
// its edge.
class SdlEventPump {
public:
    explicit SdlEventPump(SdlWindow& window) : window_(window) {}
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every event waiting in SDL's queue.
    void Pump(Engine& engine);

private:
    struct Handler;

    SdlWindow& window_;
    bool mouseHeld_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> pointer id, for held fingers
    int nextFingerPointer_ = 2;
};

}  // namespace Zorvik::Platform
