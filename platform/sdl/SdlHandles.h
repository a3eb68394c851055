#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "platform/sdl/PixelImage.h"

namespace Zorvik::Platform {

// Owning pointers for SDL objects.
struct SdlDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(TTF_Font* f) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// The surface's pixels as a PixelImage (any pixel format); empty on failure.
PixelImage ToPixelImage(SDL_Surface* surface);
// The smallest rectangle outside which every pixel of the image is fully
// transparent (empty when all are): a blended copy of those pixels changes nothing.
SDL_Rect VisibleBounds(const PixelImage& image);
// A static ARGB8888 texture with linear filtering and alpha blending.
TexturePtr MakeTexture(SDL_Renderer* renderer, const PixelImage& image);

}  // namespace Zorvik::Platform
