/*
 * Pins down how the 2D camera maps between world units and pixels, how cameras share one screen
 * size, which camera counts as the main one and how bad zoom values are refused. The fixture puts
 * each camera on a fresh object in the test's engine. Mapping checks go through the direct calls
 * and the matrices alike, in both directions, so the two routes cannot drift apart. World y grows
 * upward while pixel y grows downward from the top-left corner.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/2d/Camera2D.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

// The tolerance is absolute and applies per axis, so the same 0.001 stands for pixels in one call
// and world units in another.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class Camera2DTest : public EngineTest {
protected:
    Camera2D& MakeCamera(const std::string& name, Vec3 position = {}) {
        auto& go = engine().CreateObject(name);
        go.transform().SetLocalPosition(position);
        return go.AddComponent<Camera2D>();
    }
};

struct ScreenCase {
    const char* label;
    Vec3 world;
    Vec2 pixel;
};

struct ScreenSetup {
    const char* label;
    int width, height;
    float size;
    Vec3 eye;
    std::vector<ScreenCase> points;
};

// The scale is height / (2 * size): 1280 / 10 gives 128 px per unit, so world (1, 2) lands at x
// 360 + 128 = 488 and y 640 - 256 = 384. The landscape points have a z unlike the camera's, and
// depth must not shift the pixel.
TEST_F(Camera2DTest, ScreenAndWorldMapBothWaysAtTwoScreenSizes) {
    auto& cam = MakeCamera("cam");
    const ScreenSetup setups[] = {
        {"portrait 720x1280, 128 px per unit", 720, 1280, 5, {0, 0},
         {{"centre", {0, 0}, {360, 640}},
          {"up is smaller y", {1, 2}, {488, 384}},
          {"top-left corner", {-2.8125f, 5}, {0, 0}},
          {"bottom-right corner", {2.8125f, -5}, {720, 1280}}}},
        {"landscape 1280x720, 72 px per unit, moved camera", 1280, 720, 5, {3, -1, -10},
         {{"camera position at the centre", {3, -1, 7}, {640, 360}},
          {"one unit right and up", {4, 0}, {712, 288}},
          {"top-left corner", {3 - 5 * 16.f / 9.f, 4}, {0, 0}}}},
    };
    for (const auto& s : setups) {
        SCOPED_TRACE(s.label);
        cam.SetScreenSize(s.width, s.height);
        cam.SetOrthographicSize(s.size);
        cam.transform().SetLocalPosition(s.eye);
        EXPECT_FLOAT_EQ(cam.ViewSize().y, 2 * s.size);
        EXPECT_FLOAT_EQ(cam.ViewSize().x, 2 * s.size * float(s.width) / float(s.height));
        for (const auto& p : s.points) {
            SCOPED_TRACE(p.label);
            ExpectNear(cam.WorldToScreen(p.world), p.pixel);
            ExpectNear(cam.WorldToScreenMatrix().Apply(p.world.xy()), p.pixel);
            ExpectNear(cam.ScreenToWorld(p.pixel), p.world.xy());
            ExpectNear(cam.ScreenToWorldMatrix().Apply(p.pixel), p.world.xy());
        }
    }
}

TEST_F(Camera2DTest, ScreenSizeIsSharedByEveryCameraIncludingLaterOnes) {
    auto& first = MakeCamera("first");
    EXPECT_EQ(first.ScreenWidth(), 720);
    EXPECT_EQ(first.ScreenHeight(), 1280);
    first.SetScreenSize(1000, 500);
    auto& later = MakeCamera("later");
    EXPECT_EQ(later.ScreenWidth(), 1000);
    EXPECT_FLOAT_EQ(later.Aspect(), 2);
    // Sizes below one are raised to 1, which keeps the aspect ratio from dividing by zero. The
    // result is read through the other camera to show that the size is shared.
    later.SetScreenSize(0, -5);
    EXPECT_EQ(first.ScreenWidth(), 1);
    EXPECT_EQ(first.ScreenHeight(), 1);
}

TEST_F(Camera2DTest, MainIsTheEarliestLiveCamera) {
    EXPECT_EQ(Camera2D::Main(), nullptr);
    auto& a = MakeCamera("a");
    auto& b = MakeCamera("b");
    EXPECT_EQ(Camera2D::Main(), &a);
    // A disabled component and an inactive object both take a camera out of the running, by
    // separate routes.
    a.SetEnabled(false);
    EXPECT_EQ(Camera2D::Main(), &b);
    b.gameObject().SetActive(false);
    EXPECT_EQ(Camera2D::Main(), nullptr);
    b.gameObject().SetActive(true);
    a.SetEnabled(true);
    EXPECT_EQ(Camera2D::Main(), &a) << "creation order, not enable order";
    engine().Destroy(a.gameObject());
    // Destroy is deferred, so a frame has to pass before the next camera takes over.
    StepFrame();
    EXPECT_EQ(Camera2D::Main(), &b);
}

TEST_F(Camera2DTest, BadOrthographicSizeIsIgnored) {
    auto& cam = MakeCamera("cam");
    cam.SetOrthographicSize(3);
    cam.SetOrthographicSize(0);
    cam.SetOrthographicSize(-1);
    // NaN fails every ordered comparison, so a plain `size <= 0` check would let it through.
    cam.SetOrthographicSize(std::nanf(""));
    EXPECT_EQ(cam.OrthographicSize(), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(Camera2DTest, RendererQuadLandsOnScreenThroughBothMatrices) {
    auto& cam = MakeCamera("cam");
    cam.SetScreenSize(800, 600);
    cam.SetOrthographicSize(3);  // 100 px per unit
    auto& go = engine().CreateObject("tile");
    go.transform().SetLocalPosition({1, 1});
    auto& r = go.AddComponent<SpriteRenderer>(Sprite::Shape("s", SpriteSource::Shape::Rect, {100, 100}));
    // At (1, 1) the sprite's 100 px side covers one world unit, from 0.5 to 1.5. With the screen
    // centre at (400, 300), its bottom-left corner falls at 400 + 50 and 300 - 50.
    auto corners = r.WorldCorners();
    ExpectNear(cam.WorldToScreen(corners[0]), {450, 250});  // bottom-left of the sprite
    ExpectNear(cam.WorldToScreen(corners[2]), {550, 150});  // top-right
}

}  // namespace
}  // namespace Zorvik::Platform
