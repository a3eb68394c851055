#include "platform/sdl/PngFile.h"

#include <SDL_image.h>

#include "platform/base/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {

std::optional<PixelImage> PngFile::Load(const std::filesystem::path& file) {
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        Log::Warning("Image \"" + file.string() + "\" could not be read: " + IMG_GetError());
        return std::nullopt;
    }
    PixelImage image = ToPixelImage(surface.get());
    if (image.Empty()) return std::nullopt;
    return image;
}

bool PngFile::Save(const PixelImage& image, const std::filesystem::path& file) {
    if (image.Empty()) {
        Log::Error("PNG \"" + file.string() + "\" not written: the image is empty");
        return false;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("PNG \"" + file.string() + "\" could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Zorvik::Platform
