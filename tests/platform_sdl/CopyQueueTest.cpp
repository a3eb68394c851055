#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/CopyQueue.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {
namespace {

// A picture with a fully opaque middle, a soft edge fading out over `edge`
// pixels, and fully transparent corners.
PixelImage SoftCard(int w, int h, int edge, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha = 255) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            const int a = d >= edge ? alpha : alpha * d / edge;
            image.Set(x, y, PackArgb(static_cast<std::uint8_t>(a), r, g, b));
        }
    return image;
}

struct Copy {
    int texture;
    SDL_Rect src, dst, opaque;
};

// Draws the copies onto a fresh target of the format: through the queue, or
// each whole and blended, in order.
std::vector<std::uint32_t> Draw(Uint32 format, const std::vector<PixelImage>& pictures, const std::vector<Copy>& copies,
                                bool queued) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, format));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    EXPECT_TRUE(renderer);
    if (!renderer) return {};
    std::vector<TexturePtr> textures;
    for (const PixelImage& p : pictures) textures.push_back(MakeTexture(renderer.get(), p));
    SDL_SetRenderDrawColor(renderer.get(), 40, 90, 160, 255);
    SDL_RenderClear(renderer.get());
    CopyQueue queue(renderer.get());
    for (const Copy& c : copies) {
        if (queued)
            queue.Add(textures[static_cast<std::size_t>(c.texture)].get(), c.src, c.dst, c.opaque);
        else
            SDL_RenderCopy(renderer.get(), textures[static_cast<std::size_t>(c.texture)].get(), &c.src, &c.dst);
    }
    queue.Flush();
    SDL_RenderPresent(renderer.get());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w * surface->h));
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y * surface->w),
                    static_cast<const unsigned char*>(surface->pixels) + static_cast<std::size_t>(y * surface->pitch),
                    static_cast<std::size_t>(surface->w) * 4);
    if (!SDL_ISPIXELFORMAT_ALPHA(format))
        for (auto& p : pixels) p &= 0x00FFFFFFu;  // the unused byte
    return pixels;
}

// Leaving out covered parts and copying opaque parts without blending must
// give the very pixels of blending every copy whole, on the window's target
// format and on the screenshots' one.
TEST(CopyQueueTest, QueuedCopiesGiveThePixelsOfBlendingEachCopyWhole) {
    const std::vector<PixelImage> pictures{
        SoftCard(120, 100, 6, 230, 40, 30),       // opaque middle, soft edge
        SoftCard(90, 70, 10, 20, 200, 60),        // another, on top
        SoftCard(80, 80, 4, 250, 250, 250, 128),  // see-through throughout
    };
    const std::vector<Copy> copies{
        {0, {0, 0, 120, 100}, {10, 10, 120, 100}, {6, 6, 108, 88}},
        {2, {0, 0, 80, 80}, {60, 40, 80, 80}, {}},
        {1, {0, 0, 90, 70}, {70, 50, 90, 70}, {10, 10, 70, 50}},
        {0, {20, 10, 90, 80}, {-30, 90, 90, 80}, {6, 6, 108, 88}},  // part of the picture, half off the target
        {1, {0, 0, 90, 70}, {150, 120, 90, 70}, {10, 10, 70, 50}},  // past the corner
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        const auto queued = Draw(format, pictures, copies, true);
        const auto whole = Draw(format, pictures, copies, false);
        ASSERT_EQ(queued.size(), whole.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < queued.size(); ++i) differ += queued[i] != whole[i];
        EXPECT_EQ(differ, 0u) << SDL_GetPixelFormatName(format);
    }
}

}  // namespace
}  // namespace Zorvik::Platform
