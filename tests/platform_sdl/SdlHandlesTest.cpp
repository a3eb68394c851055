/*
 * Checks the smallest rectangle that encloses the pixels with any alpha, using small images that
 * start fully transparent and get a few faint pixels.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {
namespace {

TEST(SdlHandlesTest, VisibleBoundsHoldEveryPixelThatIsNotFullyTransparent) {
    struct Case {
        const char* name;
        int w, h;
        std::vector<std::pair<int, int>> shown;  // pixels with some alpha
        SDL_Rect bounds;
    };
    // Width and height count both end pixels: the ring spans 1 to 4 on each axis, so its size is 4
    // - 1 + 1 = 4. With nothing visible the rectangle is all zeros.
    const Case cases[] = {
        {"no pixels", 0, 0, {}, {0, 0, 0, 0}},
        {"all transparent", 5, 4, {}, {0, 0, 0, 0}},
        {"one faint pixel", 5, 4, {{3, 2}}, {3, 2, 1, 1}},
        {"opposite corners", 5, 4, {{0, 3}, {4, 0}}, {0, 0, 5, 4}},
        {"a ring inside a margin", 6, 6, {{1, 1}, {4, 1}, {1, 4}, {4, 4}, {2, 1}}, {1, 1, 4, 4}},
    };
    for (const Case& c : cases) {
        PixelImage image(c.w, c.h, PackArgb(0, 255, 255, 255));  // transparent white still draws nothing
        // Alpha 1 is the faintest visible value, so a cut-off any higher would miss these pixels.
        for (auto [x, y] : c.shown) image.Set(x, y, PackArgb(1, 0, 0, 0));
        const SDL_Rect b = VisibleBounds(image);
        // SDL_Rect is a plain C struct without operator==, so the fields are compared one by one.
        EXPECT_TRUE(b.x == c.bounds.x && b.y == c.bounds.y && b.w == c.bounds.w && b.h == c.bounds.h)
            << c.name << ": " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}

}  // namespace
}  // namespace Zorvik::Platform
