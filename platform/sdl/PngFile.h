#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdl/PixelImage.h"

namespace Zorvik::Platform {

// PNG files through SDL_image; needs an open SdlContext. Failures are
// logged; a file that is not a readable image gives nullopt.
class PngFile {
public:
    static std::optional<PixelImage> Load(const std::filesystem::path& file);
    static bool Save(const PixelImage& image, const std::filesystem::path& file);
};

}  // namespace Zorvik::Platform
