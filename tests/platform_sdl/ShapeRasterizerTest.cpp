#include <gtest/gtest.h>

#include "platform/sdl/ImageResample.h"
#include "platform/sdl/ShapeRasterizer.h"

namespace Zorvik::Platform {
namespace {

using Shape = SpriteSource::Shape;

int Alpha(const PixelImage& image, int x, int y) { return static_cast<int>(image.At(x, y) >> 24); }

// 40 x 40 shapes with a 2 pixel border (44 x 44 images): where each is solid
// and where it is empty.
TEST(ShapeRasterizerTest, EachShapeCoversItsOwnArea) {
    struct Case {
        const char* name;
        Shape shape;
        float radius, thickness;
        bool centre, corner, topMiddle, bottomCorner;
    };
    const Case cases[] = {
        {"rect", Shape::Rect, 0, 0, true, true, true, true},
        {"rounded rect", Shape::RoundedRect, 12, 0, true, false, true, false},
        {"circle", Shape::Circle, 0, 0, true, false, true, false},
        {"ring", Shape::Ring, 0, 6, false, false, true, false},
        {"triangle", Shape::Triangle, 0, 0, true, false, true, true},
    };
    for (const Case& c : cases) {
        const PixelImage img = ShapeRasterizer::Rasterize(c.shape, 40, 40, c.radius, c.thickness, 2);
        ASSERT_EQ(img.width, 44) << c.name;
        ASSERT_EQ(img.height, 44) << c.name;
        EXPECT_EQ(Alpha(img, 22, 22) == 255, c.centre) << c.name;
        EXPECT_EQ(Alpha(img, 2, 2) > 128, c.corner) << c.name;  // top-left pixel of the box
        EXPECT_EQ(Alpha(img, 22, 3) > 128, c.topMiddle) << c.name;
        EXPECT_EQ(Alpha(img, 2, 41) > 128, c.bottomCorner) << c.name;
        EXPECT_EQ(Alpha(img, 0, 0), 0) << c.name;  // the border stays clear
        EXPECT_EQ(img.At(22, 22) & 0xFFFFFFu, 0xFFFFFFu) << c.name;  // white, for tinting
    }
}

TEST(ShapeRasterizerTest, CurvedEdgesAreAntiAliased) {
    const PixelImage circle = ShapeRasterizer::Rasterize(Shape::Circle, 41, 41, 0, 0, 2);
    int partial = 0;
    for (auto p : circle.pixels)
        if ((p >> 24) > 0 && (p >> 24) < 255) ++partial;
    EXPECT_GT(partial, 40);  // a soft rim all round
    // Coverage adds up to the circle's true area.
    double covered = 0;
    for (auto p : circle.pixels) covered += static_cast<double>(p >> 24) / 255.0;
    EXPECT_NEAR(covered, 3.14159265 * 20.5 * 20.5, 0.01 * 3.14159265 * 20.5 * 20.5);
}

TEST(ImageResampleTest, ShrinkingAveragesInPremultipliedAlpha) {
    // Opaque red next to fully transparent black: the average is half-covered
    // red, not a darkened red.
    PixelImage two(2, 1);
    two.Set(0, 0, 0xFFFF0000u);
    two.Set(1, 0, 0x00000000u);
    const PixelImage one = Resize(two, 1, 1);
    const Color c = one.ColorAt(0, 0);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_NEAR(c.r, 1.f, 0.02f);
    EXPECT_NEAR(c.g, 0.f, 0.02f);
}

TEST(ImageResampleTest, FitCenteredKeepsAspectInsideTheBorder) {
    const PixelImage wide(40, 20, 0xFF00FF00u);
    const PixelImage fitted = FitCentered(wide, 20, 20, 2);
    ASSERT_EQ(fitted.width, 24);
    ASSERT_EQ(fitted.height, 24);
    EXPECT_EQ(fitted.At(12, 12), 0xFF00FF00u);
    EXPECT_EQ(fitted.At(12, 4) >> 24, 0u);  // above the 20 x 10 picture
    EXPECT_EQ(fitted.At(12, 4) & 0xFFFFFFu, 0u) << "only pixels next to the picture take its colour";
    EXPECT_EQ(fitted.At(12, 6) & 0xFFFFFFu, 0x00FF00u);  // bled into the clear pixel just above it
}

}  // namespace
}  // namespace Zorvik::Platform
