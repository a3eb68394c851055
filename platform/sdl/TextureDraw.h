#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/sdl/TextureCache.h"

namespace Zorvik::Platform {

// A turn about a screen point, clockwise in degrees on screen (y down).
struct ScreenTurn {
    float degrees = 0;
    Vec2 pivot;
    bool Any() const { return degrees != 0; }
    Vec2 Apply(Vec2 p) const;
};

// The texture's colour and alpha modulation for the next copy.
void SetModulation(SDL_Texture* texture, Color color);

// Copies `src` (texture pixels; the whole texture when null) to `dst`
// (pixels of the viewport), tinted, turned about the turn's pivot.
void DrawTexture(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_Rect* src, const SDL_FRect& dst,
                 Color color, const ScreenTurn& turn = {}, SDL_RendererFlip flip = SDL_FLIP_NONE);

// A rectangle of one colour (blended by its alpha), turned about the turn's pivot.
void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color, const ScreenTurn& turn = {});

// The texture's content over `content` (its border goes around it), turned
// `degrees` clockwise about the content's centre.
void DrawContent(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_FRect& content, Color color,
                 float degrees = 0, SDL_RendererFlip flip = SDL_FLIP_NONE);

Color Multiply(Color a, Color b);
SDL_Color ToSdl(Color c);

}  // namespace Zorvik::Platform
