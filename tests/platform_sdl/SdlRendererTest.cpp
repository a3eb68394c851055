/*
 * Draws small scenes through the SDL software renderer and checks sampled pixels against colours
 * worked out by hand. A test builds its scene with the fixture's AddSprite and UiBox, steps and
 * draws it, usually through Render(), then looks at single points with At() and Near() or counts
 * matching pixels in a rectangle with Count(). World points go through WorldToPixel first, while
 * UI rectangles are already in screen pixels. Two tests leave that path: one reads its frame back
 * from a PNG file, the other drives its own SdlRenderer over a raw surface to control the view
 * rectangle.
 */
#include "platform/assets/AssetLoader.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform_sdl/SdlSceneTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Platform::Testing {
namespace {

using Shape = SpriteSource::Shape;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 0.8f, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// The coin's 0xFFCC22 is about (1, 0.8, 0.13) and passes; white fails on its blue.
bool Yellow(Color c) { return c.r > 0.85f && c.g > 0.65f && c.b < 0.35f; }
// The background sums to 0.6 and would pass too, so this is useful only inside an area that
// something bright covers, such as the white card.
bool Dark(Color c) { return c.r + c.g + c.b < 0.9f; }

class SdlRendererTest : public SdlSceneTest {};

// The whole pipeline on one frame, checked in the PNG read back from disk.
TEST_F(SdlRendererTest, SceneDrawnToPngShowsEveryElementWhereItBelongs) {
    engine().Service<InlineSprites>().Register("coin", Sprite::Shape("coin", Shape::Circle, {64, 64}, Color::Hex(0xFFCC22)));

    // 1 x 1 unit red square at (-2, 3): pixels 120..180 x 270..330.
    AddSprite("red", Sprite::Shape("red", Shape::Rect, {100, 100}, kRed), {-2, 3});
    // The pizza: 2 x 2 units at (2, 3).
    AddSprite("pizza", Sprite::Glyph("pizza", "\xF0\x9F\x8D\x95", {200, 200}), {2, 3});

    auto& panel = UiBox("panel", {50, 500, 200, 100}).AddComponent<Image>();
    panel.SetColor(kGreen);
    // A white card with dark text and a coin tag.
    UiBox("card", {50, 650, 440, 120}).AddComponent<Image>().SetColor(kWhite);
    auto& label = UiBox("label", {50, 650, 440, 120}).AddComponent<TextLabel>();
    label.SetText("Coins <sprite name=\"coin\">");
    label.SetFontSize(60);
    label.SetColor(Color::Black());
    label.SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});

    // The same step and draw as Render(), but the pixels then go through the file instead of
    // Pixels(), so saving and loading are part of what is checked.
    StepFrame();
    offscreen().Draw(engine());
    TempContentFolder dir;
    ASSERT_TRUE(offscreen().SaveScreenshot(dir.Path() / "frame.png"));
    const auto read = PngFile::Load(dir.Path() / "frame.png");
    ASSERT_TRUE(read);
    // Reached only when the load succeeded, since ASSERT_TRUE returns from the test.
    const PixelImage& png = *read;
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);

    EXPECT_TRUE(Near(At(png, {5, 5}), kBackground));
    EXPECT_TRUE(Near(At(png, WorldToPixel({-2, 3})), kRed));
    EXPECT_TRUE(Near(At(png, {121, 271}), kRed));          // just inside its corner
    // Two pixels clear of the edge at 120, so a softened edge pixel cannot upset the check.
    EXPECT_TRUE(Near(At(png, {118, 300}), kBackground));   // just outside its left edge

    const Vec2 pizza = WorldToPixel({2, 3});
    const UiRect pizzaArea{pizza.x - 60, pizza.y - 60, 120, 120};
    // The box is 120 x 120 because 2 units are 120 pixels. A glyph does not fill its box, so a
    // quarter of it, 3600 pixels, is enough.
    EXPECT_GT(Count(png, pizzaArea, [](Color c) { return !Near(c, kBackground, 0.1f); }), 120 * 120 / 4);
    EXPECT_GT(Count(png, pizzaArea, [](Color c) { return c.r > 0.8f && c.b < 0.5f; }), 200);  // warm colours

    EXPECT_TRUE(Near(At(png, {150, 550}), kGreen));
    EXPECT_TRUE(Near(At(png, {45, 550}), kBackground));

    // Text on the left part of the card, the coin after it.
    EXPECT_GT(Count(png, {50, 650, 440, 120}, Dark), 300);
    EXPECT_GT(Count(png, {50, 650, 440, 120}, Yellow), 500);
    // These are the 150 leftmost pixels of the card, where the word stands; a coin drawn before or
    // over the text would show up here.
    EXPECT_EQ(Count(png, {50, 650, 150, 120}, Yellow), 0);
}

TEST_F(SdlRendererTest, SortingLayerBeatsCreationOrderAndColourTints) {
    auto& front = AddSprite("front", Sprite::Shape("b", Shape::Rect, {100, 100}, kBlue), {0, 0});
    // Created first, so with equal sorting the later, larger sprite would cover it; the layer
    // alone has to bring it to the front.
    front.SetSortingLayer(SortingLayers::kMeals);
    auto& back = AddSprite("back", Sprite::Shape("r", Shape::Rect, {200, 200}, kWhite), {0, 0});
    // The sprite itself is white, so red on screen proves that the tint is multiplied in.
    back.SetColor(kRed);
    auto& faded = AddSprite("faded", Sprite::Shape("w", Shape::Rect, {100, 100}, kWhite), {3, 0});
    faded.SetColor({1, 1, 1, 0.5f});

    const PixelImage frame = Render();
    EXPECT_TRUE(Near(At(frame, WorldToPixel({0, 0})), kBlue));
    // 0.8 is outside the front square, which reaches 0.5 from the centre, and inside the back one,
    // which reaches 1.
    EXPECT_TRUE(Near(At(frame, WorldToPixel({0.8f, 0.8f})), kRed));
    // Half-transparent white over (0.1, 0.2, 0.3) gives (0.55, 0.6, 0.65).
    EXPECT_TRUE(Near(At(frame, WorldToPixel({3, 0})), Lerp(kBackground, kWhite, 0.5f), 0.02f));
}

// What an opaque sprite hides is left out of the frame; what shows around
// it and through its soft corners and translucent parts must still be drawn.
TEST_F(SdlRendererTest, CoveredSpritesShowAroundTheirCover) {
    AddSprite("back", Sprite::Shape("r", Shape::Rect, {300, 300}, kRed), {0, 0});
    // Lies wholly under the cover's opaque part. It is drawn over the red at the same order, so
    // green at the centre would mean the cover failed.
    AddSprite("hidden", Sprite::Shape("g", Shape::Rect, {100, 100}, kGreen), {0, 0});
    // Reaches 1 unit from the centre, with corners rounded by 0.6 units.
    auto& cover = AddSprite("cover", Sprite::Shape("b", Shape::RoundedRect, {200, 200}, kBlue, 60), {0, 0});
    cover.SetSortingOrder(1);
    // Spans y from -2 to -1, so it overlaps the lower edge of the red square but not the cover.
    // Being half transparent, it must not cause the red below it to be left out.
    auto& glass = AddSprite("glass", Sprite::Shape("w", Shape::Rect, {100, 100}, kWhite), {0, -1.5f});
    glass.SetColor({1, 1, 1, 0.5f});
    glass.SetSortingOrder(2);

    for (int frame = 0; frame < 2; ++frame) {  // first draw and a still one
        const PixelImage image = Render();
        EXPECT_TRUE(Near(At(image, WorldToPixel({0, 0})), kBlue)) << frame;
        // The corner's arc is centred on (0.4, 0.4); this point is about 0.78 away, beyond the 0.6
        // radius, so the red must show although the point is inside the cover's bounding box.
        EXPECT_TRUE(Near(At(image, WorldToPixel({0.95f, 0.95f})), kRed)) << "cover's corner, frame " << frame;
        EXPECT_TRUE(Near(At(image, WorldToPixel({1.3f, 0})), kRed)) << frame;
        // Below the cover, which ends at -1, and still on the red, which ends at -1.5: white at
        // half alpha over red gives (1, 0.5, 0.5).
        EXPECT_TRUE(Near(At(image, WorldToPixel({0, -1.3f})), Lerp(kRed, kWhite, 0.5f), 0.02f)) << frame;
    }
}

// A triangle points up; each way of turning it over must point it down.
TEST_F(SdlRendererTest, FlipsMirrorsAndTurnsMoveTheTriangleTip) {
    // Flip, negative y scale and half turn each swap top and bottom, so two of them together
    // cancel out. A negative x scale only mirrors left and right and leaves the tip up.
    struct Case {
        const char* name;
        bool flipY;
        Vec3 scale;
        float degrees;
        bool tipUp;
    };
    const Case cases[] = {
        {"plain", false, {1, 1, 1}, 0, true},
        {"flipY", true, {1, 1, 1}, 0, false},
        {"negative y scale", false, {1, -1, 1}, 0, false},
        {"flipY and negative y scale", true, {1, -1, 1}, 0, true},
        {"turned half way", false, {1, 1, 1}, 180, false},
        {"negative x scale", false, {-1, 1, 1}, 0, true},
    };
    auto sprite = Sprite::Shape("tri", Shape::Triangle, {200, 200}, kWhite);
    // Six sprites 1.5 apart run from -3.75 to 3.75. The view reaches 4.5 units to either side, so
    // the outer triangles are cut a little, but the probes at x + 0.4 stay inside, the last at
    // 4.15.
    float x = -3.75f;
    std::vector<std::pair<const Case*, Vec2>> placed;
    for (const Case& c : cases) {
        auto& r = AddSprite(c.name, sprite, {x, 0});
        r.SetFlipY(c.flipY);
        r.transform().SetLocalScale(c.scale);
        r.transform().SetLocalRotation(c.degrees);
        // The pointer stays valid because the loop variable is a reference into the cases array,
        // which outlives the list.
        placed.emplace_back(&c, Vec2{x, 0});
        x += 1.5f;  // 2 units wide, but only the narrow ends come near each other
    }
    const PixelImage frame = Render();
    for (auto& [c, at] : placed) {
        // Off the middle, where the tip end is empty and the base end full.
        const Vec2 nearTop = WorldToPixel({at.x + 0.4f, at.y + 0.8f}), nearBottom = WorldToPixel({at.x + 0.4f, at.y - 0.8f});
        // At 0.8 towards the tip the triangle is only 0.1 wide to either side, and at 0.8 towards
        // the base 0.9, so a probe 0.4 off the middle tells them apart. The next triangle starts
        // 0.5 from its neighbour's centre, still clear of the probe.
        const bool wideAtTop = !Near(At(frame, nearTop), kBackground, 0.1f);
        const bool wideAtBottom = !Near(At(frame, nearBottom), kBackground, 0.1f);
        // Both ends are checked so that neither a sprite that was not drawn nor a filled box can
        // pass.
        EXPECT_EQ(wideAtBottom, c->tipUp) << c->name;
        EXPECT_NE(wideAtTop, c->tipUp) << c->name;
    }
}

// A sprite whose turn, size and tint change every frame is drawn the general
// way; held still, from a texture with all of that baked in. Both must agree.
TEST_F(SdlRendererTest, ChangingAndStillSpritesLookAlike) {
    auto& r = AddSprite("tri", Sprite::Shape("tri", Shape::Triangle, {200, 200}, kWhite), {0, 0});
    r.SetFlipX(true);
    auto& fill = UiBox("fill", {40, 100, 200, 100}).AddComponent<Image>();
    fill.SetSprite(Sprite::Shape("box", Shape::RoundedRect, {200, 100}, kWhite, 20));
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    // Moves every animated value a little with the frame number: turn 20, 21, 22 degrees, x scale
    // 1.50 to 1.52, alphas up by 0.01 and the fill from 0.50 to 0.52.
    auto pose = [&](int frame) {
        r.transform().SetLocalRotation(20.f + static_cast<float>(frame));
        r.transform().SetLocalScale({1.5f + 0.01f * static_cast<float>(frame), 1.5f, 1});
        r.SetColor(Color{1, 0.5f, 0.25f, 0.8f + 0.01f * static_cast<float>(frame)});
        fill.SetColor(Color{0.2f, 0.9f, 0.4f, 0.7f + 0.01f * static_cast<float>(frame)});
        fill.SetFillAmount(0.5f + 0.01f * static_cast<float>(frame));
    };
    pose(0);
    Render();
    pose(1);
    Render();
    // The last change comes before both captured frames, so they show the same pose; only the
    // first of them follows a change.
    pose(2);
    const PixelImage changing = Render();
    const PixelImage still = Render();
    int differ = 0, drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color a = changing.ColorAt(x, y), b = still.ColorAt(x, y);
            // The negated bool adds 1 for a pixel that differs from the background.
            drawn += !Near(a, kBackground, 0.02f);
            // The wide tolerance lets edge pixels be smoothed differently in the two ways of
            // drawing.
            differ += !Near(a, b, 0.25f);
        }
    // The triangle covers about 16400 pixels and the filled part of the box about 10400, so
    // neither alone reaches the limit.
    EXPECT_GT(drawn, 20000);
    // At most about one drawn pixel in fifty may disagree.
    EXPECT_LT(differ, drawn / 50) << "of " << drawn << " drawn pixels";
}

TEST_F(SdlRendererTest, ImageFillsShowOnlyTheirPart) {
    auto& horizontal = UiBox("h", {40, 100, 200, 100}).AddComponent<Image>();
    horizontal.SetColor(kRed);
    horizontal.SetFillMethod(Image::FillMethod::Horizontal);
    // Leaves x from 40 to 140 visible, as the samples at 60 and 220 confirm.
    horizontal.SetFillAmount(0.5f);
    auto& vertical = UiBox("v", {300, 100, 200, 100}).AddComponent<Image>();
    vertical.SetColor(kRed);
    vertical.SetFillMethod(Image::FillMethod::Vertical);
    vertical.SetFillOrigin(Image::FillOrigin::Bottom);
    // A quarter of 100 pixels from the bottom leaves y from 175 to 200, so 190 is filled and 110
    // is empty.
    vertical.SetFillAmount(0.25f);
    auto& radial = UiBox("r", {100, 400, 200, 200}).AddComponent<Image>();
    radial.SetSprite(Sprite::Shape("disc", Shape::Circle, {100, 100}));
    radial.SetColor(kGreen);
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillOrigin(Image::FillOrigin::Top);
    radial.SetFillAmount(0.25f);

    const PixelImage frame = Render();
    EXPECT_TRUE(Near(At(frame, {60, 150}), kRed));
    EXPECT_TRUE(Near(At(frame, {220, 150}), kBackground));
    EXPECT_TRUE(Near(At(frame, {400, 190}), kRed));
    EXPECT_TRUE(Near(At(frame, {400, 110}), kBackground));
    // A quarter from 12 o'clock clockwise: the top-right quarter of the disc.
    EXPECT_TRUE(Near(At(frame, {240, 440}), kGreen));
    // The disc is centred on (200, 500) with a radius of 100. The three samples lie 40 across and
    // 60 up or down, about 72 from the centre, so it is the fill and not the rim that leaves this
    // one empty.
    EXPECT_TRUE(Near(At(frame, {160, 440}), kBackground));
    EXPECT_TRUE(Near(At(frame, {240, 560}), kBackground));
}

TEST_F(SdlRendererTest, CanvasGroupAlphaAndCanvasOrderBlend) {
    auto& group = UiBox("group", {100, 100, 200, 200});
    // The alpha sits on the parent while the image is on a child, so the blend shows that it
    // passes down the hierarchy.
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& white = engine().CreateObject("white", &group.transform());
    white.AddComponent<RectTransform>().Stretch();
    white.AddComponent<Image>().SetColor(kWhite);

    // A second canvas with a higher sorting order covers the first.
    auto& top = engine().CreateObject("Top canvas");
    top.AddComponent<Canvas>().SetSortingOrder(5);
    // With the screen as its reference, units on this canvas are pixels as well.
    top.GetComponent<Canvas>()->SetReferenceResolution({kWidth, kHeight});
    auto& cover = engine().CreateObject("cover", &top.transform());
    auto& rt = cover.AddComponent<RectTransform>();
    // Measured up from the bottom, this is the box the red image takes below: y 50 to 150 here is
    // 810 to 910 from the top.
    rt.Place({0, 0}, {100, 100}, {350, 50});
    rt.SetPivot({0, 0});
    cover.AddComponent<Image>().SetColor(kBlue);
    // Created last but on the canvas with the default order, so red at the shared centre would
    // mean creation order won.
    UiBox("under", {350, 810, 100, 100}).AddComponent<Image>().SetColor(kRed);

    const PixelImage frame = Render();
    EXPECT_TRUE(Near(At(frame, {200, 200}), Lerp(kBackground, kWhite, 0.5f), 0.02f));
    EXPECT_TRUE(Near(At(frame, {400, 860}), kBlue));
}

TEST_F(SdlRendererTest, EmojiInLabelTextComeFromTheColourFont) {
    auto& label = UiBox("label", {50, 100, 440, 100}).AddComponent<TextLabel>();
    label.SetPlainText("x3 \xF0\x9F\x8D\x94");  // "x3 " and a burger
    label.SetFontSize(80);
    label.SetColor(kWhite);
    label.SetAlignment({HorizontalAlign::Left, VerticalAlign::Middle});
    const PixelImage frame = Render();
    // White text fails on its blue, so a match has to come from the glyph's own colours, not from
    // the label's white.
    auto warm = [](Color c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.75f && c.b < 0.35f; };
    EXPECT_GT(Count(frame, {50, 100, 440, 100}, warm), 300);
    EXPECT_EQ(Count(frame, {50, 100, 100, 100}, warm), 0);  // the text part stays white
    EXPECT_GT(Count(frame, {50, 100, 100, 100}, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 100);
}

// A 2 x 2 picture from the content folder, stretched over 2 x 2 units: each
// pixel becomes a quarter, the first row at the top.
TEST_F(SdlRendererTest, ImageSpritesComeFromTheContentFolderTheRightWayUp) {
    TempContentFolder content;
    PixelImage picture(2, 2);
    picture.Set(0, 0, PackArgb(kRed));
    picture.Set(1, 0, PackArgb(kGreen));
    picture.Set(0, 1, PackArgb(kBlue));
    picture.Set(1, 1, PackArgb(kWhite));
    std::filesystem::create_directories(content.Path() / "sprites");
    ASSERT_TRUE(PngFile::Save(picture, content.Path() / "sprites" / "quarters.png"));
    ASSERT_TRUE(engine().Service<AssetLoader>().SetContentDirectory(content.Path()));
    AddSprite("picture", Sprite::Image("quarters", "sprites/quarters.png", {200, 200}), {0, 0});

    const PixelImage frame = Render();
    // The picture's pixel centres lie at 0.5 either way, and 0.7 is beyond them, where smoothing
    // between neighbouring pixels does not reach.
    EXPECT_TRUE(Near(At(frame, WorldToPixel({-0.7f, 0.7f})), kRed));
    EXPECT_TRUE(Near(At(frame, WorldToPixel({0.7f, 0.7f})), kGreen));
    EXPECT_TRUE(Near(At(frame, WorldToPixel({-0.7f, -0.7f})), kBlue));
    EXPECT_TRUE(Near(At(frame, WorldToPixel({0.7f, -0.7f})), kWhite));
    // An image that cannot be loaded logs a warning, so none may appear here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlRendererTest, MissingImageWarnsOnceAndDrawsAPlaceholder) {
    AddSprite("ghost", Sprite::Image("ghost", "sprites/does-not-exist.png", {120, 120}), {0, 0});
    // Drawn twice, so a warning repeated for every frame would be counted.
    Render();
    const PixelImage frame = Render();
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Warning && line.text.find("does-not-exist.png") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    // The sprite is 72 pixels across around (270, 480); this area lies wholly inside it.
    EXPECT_GT(Count(frame, {240, 450, 60, 60}, [](Color c) { return c.r > 0.9f && c.b > 0.9f && c.g < 0.1f; }), 100);
}

class SdlRendererWithoutFontsTest : public SdlSceneTest {
    // SetUp calls this through the virtual function, so the same scene is built over a target
    // without fonts. A null result is caught by the assertion there.
    std::unique_ptr<SdlOffscreen> MakeOffscreen() override {
        FontFiles missing;
        // All three faces share one path, which lets the test look for a single warning.
        missing.regular = missing.bold = missing.emoji = "/nonexistent/font.ttf";
        std::string error;
        return SdlOffscreen::Create(kWidth, kHeight, error, missing);
    }
};

// Outside the view the target is black; a view over the whole target leaves
// nothing of the previous frame either.
TEST_F(SdlRendererTest, BarsAroundTheViewAreBlackAndAFullViewCoversEverything) {
    // Declared before the renderers that draw into it, so it is destroyed after them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(target);
    SdlRenderer renderer(target.get());
    // Neither black nor the background colour, so any pixel the draw did not touch can be
    // recognised.
    const std::uint32_t stale = PackArgb(255, 255, 0, 255);
    struct Case {
        PixelRect view;
        Vec2 bar;  // a pixel outside the view, or inside when there is none
        Color barColor;
    };
    const Case cases[] = {
        {{100, 0, 100, 200}, {50, 100}, Color::Black()},
        {{0, 50, 300, 100}, {150, 20}, Color::Black()},
        {{0, 0, 300, 200}, {5, 5}, kBackground},
    };
    for (const Case& c : cases) {
        // Refilled before every case; otherwise the previous case's frame would hide untouched
        // pixels.
        SDL_FillRect(surface.get(), nullptr, stale);
        StepFrame();
        renderer.Draw(engine(), c.view);
        // SDL may hold drawing commands back in a batch; they must run before the surface's memory
        // is read directly.
        SDL_RenderFlush(target.get());
        const PixelImage frame = ToPixelImage(surface.get());
        EXPECT_TRUE(Near(At(frame, c.bar), c.barColor)) << c.view.x << "," << c.view.y;
        EXPECT_TRUE(Near(At(frame, {c.view.x + c.view.width / 2.f, c.view.y + c.view.height / 2.f}), kBackground));
        EXPECT_EQ(Count(frame, {0, 0, 300, 200}, [&](Color px) { return Near(px, UnpackArgb(stale)); }), 0);
    }
}

TEST_F(SdlRendererWithoutFontsTest, TextAndEmojiFallBackToPlaceholders) {
    auto& label = UiBox("label", {50, 100, 440, 100}).AddComponent<TextLabel>();
    label.SetText("Hello there");
    label.SetColor(kWhite);
    AddSprite("burger", Sprite::Glyph("burger", "\xF0\x9F\x8D\x94", {120, 120}), {0, -3});
    Render();
    const PixelImage frame = Render();
    int fontWarnings = 0;
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Warning && line.text.find("/nonexistent/font.ttf") != std::string::npos) ++fontWarnings;
    // One for text and emoji together, over two frames.
    EXPECT_EQ(fontWarnings, 1);
    EXPECT_GT(Count(frame, {50, 100, 440, 100}, [](Color c) { return !Near(c, kBackground, 0.05f); }), 1000);
    const Vec2 burger = WorldToPixel({0, -3});
    // The placeholder has two colours and the sampled pixel, (260, 650), may be of either.
    EXPECT_TRUE(Near(At(frame, burger + Vec2{-10, -10}), Color::Hex(0xFF00FF)) ||
                Near(At(frame, burger + Vec2{-10, -10}), Color::Hex(0x2A0A2A)));
}

}  // namespace
}  // namespace Zorvik::Platform::Testing
