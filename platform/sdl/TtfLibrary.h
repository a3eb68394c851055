#pragma once

#include <SDL_ttf.h>

namespace Zorvik::Platform {

// SDL_ttf, loaded the first time text or a glyph is drawn: runs that draw
// none (headless runs without a screenshot) never load it nor the font
// libraries it pulls in, a good part of the start-up time. Get() is null
// when the library cannot be loaded or started (reported once); text then
// draws as placeholders.
struct TtfLibrary {
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_FontHeight) FontHeight;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_FontLineSkip) FontLineSkip;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    // Errors: SDL_GetError().

    static const TtfLibrary* Get();
    // Stops SDL_ttf if it was started (every font must be closed); a later
    // Get() starts it again.
    static void Shutdown();
};

}  // namespace Zorvik::Platform
