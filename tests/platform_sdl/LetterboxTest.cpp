/*
 * Checks the geometry that fits a centred 9:16 view into a window and converts points between
 * window coordinates and the view's logical pixels. Logical coordinates start at the view's
 * top-left corner and count drawable pixels, so points on the bars fall outside the view's range.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace Zorvik::Platform {
namespace {

TEST(LetterboxTest, ViewKeepsNineBySixteenCentredWithBarsOutside) {
    struct Case {
        int windowW, windowH, drawableW, drawableH;
        PixelRect view;
    };
    // The view's short side is rounded to whole pixels: 1080 * 9 / 16 = 607.5 becomes 608, which
    // leaves (1920 - 608) / 2 = 656 on the left.
    const Case cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},         // exact fit, no bars
        {1920, 1080, 1920, 1080, {656, 0, 608, 1080}},  // landscape: bars left and right
        {540, 1200, 540, 1200, {0, 120, 540, 960}},     // taller than 9:16: bars above and below
        {960, 540, 1920, 1080, {656, 0, 608, 1080}},    // high-density: drawable pixels
        {0, 0, 0, 0, {0, 0, 1, 1}},                     // minimised: never empty
    };
    for (const Case& c : cases) {
        const Letterbox box(c.windowW, c.windowH, c.drawableW, c.drawableH);
        EXPECT_EQ(box.View(), c.view) << c.windowW << "x" << c.windowH;
    }
}

// A 16:9 window: its middle strip is the game; the sides are bars.
TEST(LetterboxTest, WindowPointsMapToLogicalPixelsOfTheView) {
    const Letterbox box(1600, 900);
    ASSERT_EQ(box.View(), (PixelRect{547, 0, 506, 900}));
    struct Case {
        Vec2 window, logical;
        bool inView;
    };
    // The far edge is exclusive: 1053 - 547 = 506 is already outside a view 506 wide, while 505.5
    // is still inside.
    const Case cases[] = {
        {{547, 0}, {0, 0}, true},
        {{800, 450}, {253, 450}, true},
        {{1052.5f, 899.5f}, {505.5f, 899.5f}, true},
        {{546, 450}, {-1, 450}, false},   // left bar
        {{1053, 450}, {506, 450}, false}, // right bar
        {{100, 100}, {-447, 100}, false},
    };
    for (const Case& c : cases) {
        const Vec2 p = box.WindowToLogical(c.window);
        EXPECT_FLOAT_EQ(p.x, c.logical.x) << c.window.x;
        EXPECT_FLOAT_EQ(p.y, c.logical.y) << c.window.x;
        EXPECT_EQ(box.InView(p), c.inView) << c.window.x;
        const Vec2 back = box.LogicalToWindow(p);
        EXPECT_FLOAT_EQ(back.x, c.window.x);
        EXPECT_FLOAT_EQ(back.y, c.window.y);
    }
    // The point maps to x = 10 - 547 = -537 and lies below the window. The clamped point must
    // itself pass InView, so it has to stop short of the exclusive bottom edge.
    const Vec2 clamped = box.ClampToView(box.WindowToLogical({10, 950}));
    EXPECT_FLOAT_EQ(clamped.x, 0);
    EXPECT_TRUE(box.InView(clamped));
}

TEST(LetterboxTest, HighDensityWindowScalesPointsToDrawablePixels) {
    const Letterbox box(800, 450, 1600, 900);
    // Two drawable pixels per window point: 400 * 2 - 547 = 253 and 225 * 2 = 450.
    const Vec2 p = box.WindowToLogical({400, 225});  // the window's centre
    EXPECT_FLOAT_EQ(p.x, 253);
    EXPECT_FLOAT_EQ(p.y, 450);
    EXPECT_EQ(box.LogicalSize(), (Vec2{506, 900}));
}

}  // namespace
}  // namespace Zorvik::Platform
