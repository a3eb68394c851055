/*
 * Chooses the video driver, sets SDL's hints and starts its video, event and timer subsystems,
 * undoing it all on destruction. The driver and hints come first because SDL reads them while
 * starting or later.
 */
#include "platform/sdl/SdlContext.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/TtfLibrary.h"

namespace Zorvik::Platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

bool HasDisplay() {
    auto set = [](const char* name) {
        // A variable that is set but empty counts as missing.
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<SdlContext> SdlContext::Open(Video video, std::string& error) {
    if (video == Video::Headless) {
        // The final 1 overwrites a driver already set in the environment.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else if (!HasDisplay()) {
        error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // what SIGINT and SIGTERM do is the program's choice
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches only
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlContext>(new SdlContext(video));
}

SdlContext::~SdlContext() {
    // The font library goes first, while SDL is still running.
    TtfLibrary::Shutdown();
    SDL_QuitSubSystem(kSubsystems);
    SDL_Quit();
}

}  // namespace Zorvik::Platform
