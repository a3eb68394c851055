/*
 * Loads SDL_ttf at run time and hands out its functions as a table of pointers. One static state
 * remembers whether loading was tried and whether the library is running. Get() loads once at
 * most, starts SDL_ttf whenever it isn't running, and returns null from then on if either step
 * failed. Shutdown() stops the library but leaves it loaded, so a later Get() only has to start
 * it.
 */
#include "platform/sdl/TtfLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

struct Loaded {
    void* handle = nullptr;
    bool tried = false;
    bool started = false;
    bool startFailed = false;
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    TtfLibrary api{};
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

template <class Fn>
bool Bind(void* handle, const char* name, Fn& out) {
    // dlsym knows nothing of signatures: the type comes from the field, so the name passed in must
    // belong to that field.
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    return out != nullptr;
}

bool Load(Loaded& s) {
    // RTLD_NOW resolves symbols here, so a broken library fails at load and not in the middle of
    // drawing.
    s.handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!s.handle) {
        Log::Warning(std::string("SDL_ttf could not be loaded (") + dlerror() + "); text is drawn as placeholders");
        return false;
    }
    TtfLibrary& a = s.api;
    // One missing function rejects the whole library, so callers never get a table with null
    // entries.
    const bool bound = Bind(s.handle, "TTF_Init", s.init) && Bind(s.handle, "TTF_Quit", s.quit) &&
                       Bind(s.handle, "TTF_OpenFont", a.OpenFont) && Bind(s.handle, "TTF_CloseFont", a.CloseFont) &&
                       Bind(s.handle, "TTF_SetFontHinting", a.SetFontHinting) &&
                       Bind(s.handle, "TTF_FontHeight", a.FontHeight) && Bind(s.handle, "TTF_FontAscent", a.FontAscent) &&
                       Bind(s.handle, "TTF_FontLineSkip", a.FontLineSkip) &&
                       Bind(s.handle, "TTF_GlyphMetrics32", a.GlyphMetrics32) &&
                       Bind(s.handle, "TTF_GlyphIsProvided32", a.GlyphIsProvided32) &&
                       Bind(s.handle, "TTF_SizeUTF8", a.SizeUTF8) &&
                       Bind(s.handle, "TTF_RenderUTF8_Blended", a.RenderUTF8_Blended);
    if (!bound) {
        Log::Warning("SDL_ttf lacks a function this program uses; text is drawn as placeholders");
        dlclose(s.handle);
        s.handle = nullptr;
    }
    return bound;
}

}  // namespace

const TtfLibrary* TtfLibrary::Get() {
    Loaded& s = State();
    if (!s.tried) {
        // Set before loading, so a failed load is neither repeated nor reported again.
        s.tried = true;
        Load(s);
    }
    if (!s.handle || s.startFailed) return nullptr;
    if (!s.started) {
        if (s.init() != 0) {
            s.startFailed = true;
            Log::Warning(std::string("SDL_ttf could not start (") + SDL_GetError() + "); text is drawn as placeholders");
            return nullptr;
        }
        s.started = true;
    }
    return &s.api;
}

void TtfLibrary::Shutdown() {
    Loaded& s = State();
    if (!s.started) return;
    s.quit();
    s.started = false;
}

}  // namespace Zorvik::Platform
