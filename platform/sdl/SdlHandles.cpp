/*
 * Converts between SDL surfaces, PixelImage and textures, and closes fonts for the owning
 * pointers. ToPixelImage copies a surface into tightly packed ARGB8888 rows, VisibleBounds finds
 * the part of such an image worth drawing, and MakeTexture uploads one. When SDL cannot make a
 * surface or texture, the result is an empty image or a null pointer.
 */
#include "platform/sdl/SdlHandles.h"

#include <algorithm>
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
    // Rows are copied one by one because a surface's pitch may exceed its pixel bytes: a row 3
    // pixels wide holds 12 bytes, but the next row may start further on.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width),
                    base + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->pitch), rowBytes);
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return out;
}

SDL_Rect VisibleBounds(const PixelImage& image) {
    int x0 = image.width, x1 = -1, y0 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        int first = 0;
        while (first < image.width && (row[first] >> 24) == 0) ++first;
        // Skipping blank rows here also ensures that the scan from the right stops, at `first` at
        // the latest.
        if (first == image.width) continue;
        int last = image.width - 1;
        while ((row[last] >> 24) == 0) --last;
        if (y0 < 0) y0 = y;
        y1 = y;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
    }
    // Both ends are inclusive, hence the + 1: visible columns 2 to 5 give a width of 4.
    return y0 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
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
