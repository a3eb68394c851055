/*
 * Converts between float colours and packed 32-bit pixels, and allocates an image's pixel buffer.
 */
#include "platform/sdl/PixelImage.h"

#include <cmath>

namespace Zorvik::Platform {
namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

std::uint32_t PackArgb(Color c) { return PackArgb(ToByte(c.a), ToByte(c.r), ToByte(c.g), ToByte(c.b)); }

Color UnpackArgb(std::uint32_t v) {
    auto f = [](std::uint32_t byte) { return static_cast<float>(byte & 0xFFu) / 255.f; };
    return {f(v >> 16), f(v >> 8), f(v), f(v >> 24)};
}

// Members initialise in declaration order, so pixels is sized from the already clamped width and
// height; a negative side gives an empty buffer.
PixelImage::PixelImage(int w, int h, std::uint32_t fill)
    : width(w > 0 ? w : 0),
      height(h > 0 ? h : 0),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

}  // namespace Zorvik::Platform
