/*
 * Pins down the arithmetic of canvas scaling and of rects placed by anchors, pivot and size.
 * CanvasScaleTest uses a canvas of its own to check the scale factor and the conversion between
 * screen pixels, with y down, and canvas units, with y up. UiRectTest puts RectTransforms below
 * the test canvas and compares their resolved rects with worked-out numbers: first alone, then
 * nested and scaled, then in pixels, and at last sized by a sprite.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Testing::UiTest;

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class CanvasScaleTest : public EngineTest {
protected:
    Canvas& canvas = engine().CreateObject("canvas").AddComponent<Canvas>();
};

// The expected scales follow (width / 1080)^(1 - match) * (height / 1920)^match. For 1440 x 1920
// at match 0.5 that is sqrt(4/3), about 1.155, where a plain average of the two ratios would give
// 1.167. At 540 x 960 both ratios are 0.5, so the match makes no difference.
TEST_F(CanvasScaleTest, MatchesWidthOrHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const std::vector<Case> cases{
        {{1080, 1920}, 0.f, 1.f},    {{1080, 1920}, 1.f, 1.f},       {{540, 960}, 0.3f, 0.5f},
        {{1440, 1920}, 0.f, 4 / 3.f}, {{1440, 1920}, 1.f, 1.f},       {{1440, 1920}, 0.5f, std::sqrt(4 / 3.f)},
        {{1920, 1080}, 0.f, 16 / 9.f}, {{1920, 1080}, 1.f, 0.5625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        canvas.SetScreenSize(c.screen.x, c.screen.y);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.CanvasSize().x, c.screen.x / c.scale, 1e-2f);
        EXPECT_NEAR(canvas.CanvasSize().y, c.screen.y / c.scale, 1e-2f);
    }
}

TEST_F(CanvasScaleTest, FollowsTheInputScreenUntilGivenASizeAndRefusesBadSizes) {
    engine().Service<Input>().SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    // From here on the canvas has a size of its own, and the 100 x 100 reported by Input must
    // change nothing.
    canvas.SetScreenSize(2160, 3840);
    engine().Service<Input>().SetScreenSize({100, 100});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.f);
    // One zero or negative component is enough for a refusal. The former values stay in force, so
    // the scale is still 2, and the two calls leave two warnings.
    canvas.SetScreenSize(0, 3840);
    canvas.SetReferenceResolution({-1, 5});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(CanvasScaleTest, ScreenAndCanvasPointsConvertBothWays) {
    canvas.SetScreenSize(540, 960);
    EXPECT_EQ(canvas.ScreenToCanvas(Vec2{0, 0}), (Vec2{0, 1920})) << "screen top-left is the canvas top-left";
    EXPECT_EQ(canvas.ScreenToCanvas(Vec2{540, 960}), (Vec2{1080, 0}));
    // x is 100 * 0.5 = 50 and y is 960 - 200 * 0.5 = 860. A rect's y names its bottom edge on the
    // canvas but its top edge on the screen, so the 100-unit square below gets y 960 - 50 = 910.
    EXPECT_EQ(canvas.CanvasToScreen(Vec2{100, 200}), (Vec2{50, 860}));
    EXPECT_EQ(canvas.CanvasToScreen(UiRect{0, 0, 100, 100}), (UiRect{0, 910, 50, 50}));
    EXPECT_EQ(canvas.ScreenToCanvas(UiRect{0, 910, 50, 50}), (UiRect{0, 0, 100, 100}));
}

class UiRectTest : public UiTest {};

TEST_F(UiRectTest, AnchorsPivotAndSizeAgainstTheCanvas) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> setup;
        UiRect canvasRect;
    };
    // An untouched rect has anchors and pivot in the middle: 200 x 100 lands at (540 - 100, 960 -
    // 50). Stretch() takes left, bottom, right and top insets, so the width is 1080 - 10 - 30 =
    // 1040. On a stretched axis the size delta is added to the parent's size: 1080 - 100 = 980.
    const std::vector<Case> cases{
        {"stretch",
         [](RectTransform& r) {
             r.SetAnchors({0, 0}, {1, 1});
             r.SetSizeDelta({0, 0});
         },
         {0, 0, 1080, 1920}},
        {"stretch with insets", [](RectTransform& r) { r.Stretch(10, 20, 30, 40); }, {10, 20, 1040, 1860}},
        {"stretch with insets, pivot corner",
         [](RectTransform& r) {
             // The insets fix the edges, so the pivot must not shift the result.
             r.SetPivot({1, 0});
             r.Stretch(10, 20, 30, 40);
         },
         {10, 20, 1040, 1860}},
        {"centred", [](RectTransform& r) { r.SetSizeDelta({200, 100}); }, {440, 910, 200, 100}},
        {"pivot bottom-left at the centre",
         [](RectTransform& r) {
             r.SetSizeDelta({200, 100});
             r.SetPivot({0, 0});
         },
         {540, 960, 200, 100}},
        {"top-right corner, inset",
         [](RectTransform& r) {
             // The rect's own top-right corner goes to the offset anchor at (1070, 1910), which
             // puts the left edge at 1070 - 100 = 970.
             r.Place({1, 1}, {100, 50}, {-10, -10});
         },
         {970, 1860, 100, 50}},
        {"horizontal stretch band",
         [](RectTransform& r) {
             r.SetAnchors({0, 0.5f}, {1, 0.5f});
             r.SetSizeDelta({-100, 80});
         },
         {50, 920, 980, 80}},
        {"negative size is empty", [](RectTransform& r) { r.SetSizeDelta({-50, 10}); }, {540, 955, 0, 10}},
        {"transform position offsets",
         [](RectTransform& r) {
             r.SetSizeDelta({100, 100});
             r.transform().SetLocalPosition({30, -20, 0});
         },
         {520, 890, 100, 100}},
        {"scale around the centre pivot",
         [](RectTransform& r) {
             // The rect grows about its pivot at (540, 960), so the left edge moves from 440 to
             // 340. With the corner pivot in the next case the bottom-left corner stays put.
             r.SetSizeDelta({200, 100});
             r.transform().SetLocalScale({2, 2, 1});
         },
         {340, 860, 400, 200}},
        {"scale around a corner pivot",
         [](RectTransform& r) {
             r.SetSizeDelta({200, 100});
             r.SetPivot({0, 0});
             r.transform().SetLocalScale({2, 0.5f, 1});
         },
         {540, 960, 400, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rt = engine().CreateObject(c.name, &root()).AddComponent<RectTransform>();
        c.setup(rt);
        ExpectRect(rt.CanvasRect(), c.canvasRect);
    }
}

TEST_F(UiRectTest, NestedRectsFollowTheirParentsRectAndScale) {
    GameObject& panel = Box("panel", {100, 200, 400, 300});
    auto& panelRt = *panel.GetComponent<RectTransform>();
    panelRt.SetPivot({0.5f, 0.5f});
    panelRt.SetAnchoredPosition({300, 350});  // same place with a centre pivot

    auto& fill = engine().CreateObject("fill", &panel.transform()).AddComponent<RectTransform>();
    fill.Stretch();
    auto& corner = engine().CreateObject("corner", &panel.transform()).AddComponent<RectTransform>();
    corner.Place({1, 0}, {50, 50});
    // A plain object between two rects is passed through.
    GameObject& plain = engine().CreateObject("plain", &panel.transform());
    auto& deep = engine().CreateObject("deep", &plain.transform()).AddComponent<RectTransform>();
    // Measured from the panel's top-left corner (100, 500), as plain has no rect: x is 100 + 5 and
    // y is 500 - 5 - 20 = 475.
    deep.Place({0, 1}, {10, 20}, {5, -5});

    ExpectRect(fill.CanvasRect(), {100, 200, 400, 300});
    ExpectRect(corner.CanvasRect(), {450, 200, 50, 50});
    ExpectRect(deep.CanvasRect(), {105, 475, 10, 20});

    // The panel now reaches from x -100 to 700. The corner rect doubles too and stays at the
    // bottom right, so its left edge is 700 - 100 = 600.
    panel.transform().SetLocalScale({2, 2, 1});  // about the panel's centre (300, 350)
    ExpectRect(panelRt.CanvasRect(), {-100, 50, 800, 600});
    ExpectRect(fill.CanvasRect(), {-100, 50, 800, 600});
    ExpectRect(corner.CanvasRect(), {600, 50, 100, 100});
    EXPECT_EQ(corner.Size(), (Vec2{50, 50})) << "the local size is unscaled";

    corner.SetSize({80, 40});
    EXPECT_EQ(corner.SizeDelta(), (Vec2{80, 40}));
    fill.SetSize({300, 300});
    EXPECT_EQ(fill.SizeDelta(), (Vec2{-100, 0})) << "stretched: the delta is against the parent's size";
}

TEST_F(UiRectTest, ScreenRectAndPointTestsUseScreenPixels) {
    canvas().SetScreenSize(540, 960);  // half scale
    GameObject& box = Box("box", {100, 200, 400, 300});
    auto& rt = *box.GetComponent<RectTransform>();
    ExpectRect(rt.ScreenRect(), {50, 710, 200, 150});
    ExpectRect(rt.WorldRect(), rt.ScreenRect());

    struct Case {
        Vec2 screen;
        bool inside;
    };
    // The rect is half open: left 50 and top 710 belong to it, right 250 and bottom 860 do not.
    // Two rects sharing an edge therefore never both claim a point on it.
    for (const Case c : {Case{{50, 710}, true}, Case{{249.9f, 859.9f}, true}, Case{{250, 800}, false},
                         Case{{100, 860}, false}, Case{{49.9f, 800}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "," << c.screen.y);
        EXPECT_EQ(rt.ContainsScreenPoint(c.screen), c.inside);
    }
    // Centre pivot: the rect's centre is local 0,0; the top-left screen corner is local (-200, 150).
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({300, 350});
    // The result is in canvas units: half the width is 100 pixels, which at scale 0.5 makes 200.
    const Vec2 local = rt.ScreenToLocalPoint({50, 710});
    EXPECT_NEAR(local.x, -200, 1e-3f);
    EXPECT_NEAR(local.y, 150, 1e-3f);
}

// An image takes its sprite's size in pixels as canvas units; its anchors
// close on their minimum, so a stretched image stops following its parent.
TEST_F(UiRectTest, AnImageTakesItsSpritesNativeSize) {
    GameObject& panel = Box("panel", {100, 200, 400, 300});
    auto& picture = engine().CreateObject("picture", &panel.transform()).AddComponent<Image>();
    auto& rt = picture.gameObject().AddComponent<RectTransform>();
    // Spans the panel from x 100 + 0.25 * 400 = 200 to 500 and from y 200 + 0.5 * 300 = 350 to
    // 500.
    rt.SetAnchors({0.25f, 0.5f}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({0, 0});
    picture.SetNativeSize();
    ExpectRect(rt.CanvasRect(), {200, 350, 300, 150});  // no sprite: nothing changes

    picture.SetSprite(Sprite::Shape("wide", SpriteSource::Shape::Rect, {64, 32}));
    picture.SetNativeSize();
    EXPECT_EQ(rt.AnchorMax(), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(rt.SizeDelta(), (Vec2{64, 32}));
    // Both anchors now sit at (200, 350) and the pivot is the centre, so the corner is (200 - 32,
    // 350 - 16).
    ExpectRect(rt.CanvasRect(), {168, 334, 64, 32});
    panel.GetComponent<RectTransform>()->SetSizeDelta({800, 600});
    EXPECT_EQ(rt.Size(), (Vec2{64, 32})) << "the parent's size no longer matters";
}

}  // namespace
}  // namespace Zorvik::Platform
