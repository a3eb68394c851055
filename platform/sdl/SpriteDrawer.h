#pragma once

#include "platform/sdl/BakedTextures.h"
#include "platform/sdl/SpriteTextures.h"

namespace Zorvik::Platform {

class Camera2D;
class Engine;

// Draws the visible sprite renderers back to front through a camera: the
// quad of each (pivot, rotation, scale, mirroring by the transform), its
// flips and colour; "_activeOutline" > 0 adds a light outline around the
// picture. Quads off the screen are skipped. Returns how many were drawn.
// With `baked` (software renderers), still sprites are drawn from baked
// textures, copied pixel for pixel.
class SpriteDrawer {
public:
    SpriteDrawer(SDL_Renderer* renderer, SpriteTextures& textures, BakedTextures* baked)
        : renderer_(renderer), textures_(textures), baked_(baked) {}

    int Draw(Engine& engine, const Camera2D& camera, Vec2 screenSize);

private:
    SDL_Renderer* renderer_;
    SpriteTextures& textures_;
    BakedTextures* baked_;
};

}  // namespace Zorvik::Platform
