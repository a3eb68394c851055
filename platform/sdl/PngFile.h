#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/PixelImage.h"

namespace Zorvik::Platform {

// PNG files: read through libpng, written by our own encoder, tuned for
// speed since screenshots are taken at exit and in tests: each row filtered
// by the difference to its left, then bands of rows deflated at the fastest
// level on threads of their own. Failures are logged; a file that is not a
// readable PNG gives nullopt.
class PngFile {
public:
    static std::optional<PixelImage> Load(const std::filesystem::path& file);
    // As Load, with the reason in `error` instead of the log.
    static std::optional<PixelImage> Read(const std::filesystem::path& file, std::string& error);
    static bool Save(const PixelImage& image, const std::filesystem::path& file);
    // The PNG bytes of a non-empty image.
    static std::vector<std::uint8_t> Encode(const PixelImage& image);
};

}  // namespace Zorvik::Platform
