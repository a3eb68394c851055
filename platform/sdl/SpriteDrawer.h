#pragma once

#include "platform/sdl/SpriteTextures.h"

namespace Zorvik::Platform {

class Camera2D;
class Engine;

// Draws the visible sprite renderers back to front through a camera: the
// quad of each (pivot, rotation, scale, mirroring by the transform), its
// flips and colour; "_activeOutline" > 0 adds a light outline around the
// picture. Quads off the screen are skipped. Returns how many were drawn.
class SpriteDrawer {
public:
    SpriteDrawer(SDL_Renderer* renderer, SpriteTextures& textures) : renderer_(renderer), textures_(textures) {}

    int Draw(Engine& engine, const Camera2D& camera, Vec2 screenSize);

private:
    SDL_Renderer* renderer_;
    SpriteTextures& textures_;
};

}  // namespace Zorvik::Platform
