#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace Zorvik::Platform {

// 0xAARRGGBB, straight alpha.
constexpr std::uint32_t PackArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
}
std::uint32_t PackArgb(Color c);
Color UnpackArgb(std::uint32_t argb);

// A picture in memory: straight-alpha 0xAARRGGBB pixels, row by row from the
// top-left. What the renderer rasterises into and what screenshots read back.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = 0);

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Transparent black outside the picture.
    std::uint32_t At(int x, int y) const { return Inside(x, y) ? pixels[Index(x, y)] : 0u; }
    Color ColorAt(int x, int y) const { return UnpackArgb(At(x, y)); }
    void Set(int x, int y, std::uint32_t argb) {
        if (Inside(x, y)) pixels[Index(x, y)] = argb;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace Zorvik::Platform
