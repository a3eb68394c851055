#include "platform/sdl/SdlHandles.h"

#include <cstring>

#include "platform/sdl/TtfLibrary.h"

namespace Zorvik::Platform {

void SdlDeleter::operator()(TTF_Font* f) const {
    if (const TtfLibrary* ttf = TtfLibrary::Get()) ttf->CloseFont(f);
}

PixelImage ToPixelImage(SDL_Surface* surface) {
    if (!surface) return {};
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return {};
    PixelImage out(argb->w, argb->h);
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    const auto* base = static_cast<const unsigned char*>(argb->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * sizeof(std::uint32_t);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width),
                    base + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->pitch), rowBytes);
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return out;
}

TexturePtr MakeTexture(SDL_Renderer* renderer, const PixelImage& image) {
    if (image.Empty()) return nullptr;
    TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!t) return nullptr;
    SDL_UpdateTexture(t.get(), nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

}  // namespace Zorvik::Platform
