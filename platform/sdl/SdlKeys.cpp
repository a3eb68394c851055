/*
 * Maps SDL key codes to engine keys, letters and digits by their offset in SDL's ranges and the
 * others through a switch.
 */
#include "platform/sdl/SdlKeys.h"

namespace Zorvik::Platform {

Key KeyFromSdl(SDL_Keycode code) {
    // SDL's letter codes are the lower-case ASCII values in one run, so SDLK_c gives 'a' + 2 =
    // 'c'.
    if (code >= SDLK_a && code <= SDLK_z) return KeyFromChar(static_cast<char>('a' + (code - SDLK_a)));
    if (code >= SDLK_0 && code <= SDLK_9) return KeyFromChar(static_cast<char>('0' + (code - SDLK_0)));
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::Unknown;
    }
}

}  // namespace Zorvik::Platform
