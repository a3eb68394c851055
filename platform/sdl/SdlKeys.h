#pragma once

#include <SDL.h>

#include "platform/input/Key.h"

namespace Zorvik::Platform {

// The engine key for an SDL key code; Unknown for keys the game does not read.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace Zorvik::Platform
