#pragma once

#include "platform/sdl/BakedTextures.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextureDraw.h"
#include "platform/ui/UiDrawList.h"

namespace Zorvik::Platform {

// Draws one UI image of the draw list: its sprite (or a plain rectangle of
// its colour) over the picture rectangle, cut to the linear fill or drawn as
// a pie slice for radial fills, tinted, turned about the element's pivot.
// With `baked` (software renderers), still images but radial fills are drawn
// from baked textures, copied pixel for pixel.
class UiImageDrawer {
public:
    UiImageDrawer(SDL_Renderer* renderer, SpriteTextures& textures, BakedTextures* baked)
        : renderer_(renderer), textures_(textures), baked_(baked) {}

    void Draw(const UiDrawItem& item);

private:
    // `texture` null: a pie slice of plain colour.
    bool DrawBaked(const UiDrawItem& item, Color color, const ScreenTurn& turn);
    void DrawRadial(const CachedTexture* texture, const Image::Geometry& g, Color color, const ScreenTurn& turn);

    SDL_Renderer* renderer_;
    SpriteTextures& textures_;
    BakedTextures* baked_;
};

}  // namespace Zorvik::Platform
