/*
 * Sets up a headless SDL target and a camera for tests that check drawn pixels, and gives them the
 * helpers to fill the scene and read it. SetUp opens SDL, makes the offscreen target through the
 * overridable MakeOffscreen and adds the camera. Scene helpers place sprites in world units and UI
 * boxes in screen pixels, Render() returns a frame, and At, Near and Count examine it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/2d/Camera2D.h"
#include "platform/2d/SortingLayers.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform::Testing {

// A headless engine drawn by the software renderer into a 540 x 960 surface.
// The camera shows 16 units of height (60 pixels per unit, world origin at
// pixel 270, 480); the canvas's reference is the screen itself, so canvas
// units are pixels (y up from the bottom).
class SdlSceneTest : public EngineTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;
    static constexpr float kPixelsPerUnit = 60;
    static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

    void SetUp() override {
        std::string error;
        sdl_ = SdlContext::Open(SdlContext::Video::Headless, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so offscreen() is not
        // dereferenced while null.
        ASSERT_TRUE(sdl_) << error;
        offscreen_ = MakeOffscreen();
        ASSERT_TRUE(offscreen_);
        auto& cam = engine().CreateObject("Camera").AddComponent<Camera2D>();
        // Half the visible height: 960 pixels over 16 units gives kPixelsPerUnit, so the three
        // values must change together.
        cam.SetOrthographicSize(8);
        cam.SetBackgroundColor(kBackground);
    }

    void TearDown() override {
        // The engine is torn down while the drawing target still exists.
        EngineTest::TearDown();
        offscreen_.reset();
    }

    virtual std::unique_ptr<SdlOffscreen> MakeOffscreen() {
        std::string error;
        auto made = SdlOffscreen::Create(kWidth, kHeight, error);
        // ASSERT cannot be used in a function that returns a value; SetUp stops on the null
        // instead.
        EXPECT_TRUE(made) << error;
        return made;
    }

    SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vec2 at) {
        auto& go = engine().CreateObject(name);
        go.transform().SetPosition({at.x, at.y, 0});
        return go.AddComponent<SpriteRenderer>(std::move(sprite));
    }

    Transform& CanvasRoot() {
        // Made on first use and then shared, so scenes without UI get no canvas.
        if (!canvas_) {
            auto& go = engine().CreateObject("Canvas");
            canvas_ = &go.AddComponent<Canvas>();
            canvas_->SetReferenceResolution({kWidth, kHeight});
        }
        return canvas_->transform();
    }

    // A UI element whose rectangle is `rect` in screen pixels (y down).
    GameObject& UiBox(const std::string& name, UiRect rect, Transform* parent = nullptr) {
        auto& go = engine().CreateObject(name, parent ? parent : &CanvasRoot());
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(rect.Size());
        // Turns the y-down top edge into the y-up bottom edge: {50, 500, 200, 100} lands at (50,
        // 360), as 960 - 500 - 100 = 360. This counts from the screen's bottom, so a parent should
        // span the screen.
        rt.SetAnchoredPosition({rect.x, static_cast<float>(kHeight) - rect.y - rect.height});
        return go;
    }

    static Vec2 WorldToPixel(Vec2 world) {
        // (2, 3) becomes (390, 300).
        return {kWidth / 2.f + world.x * kPixelsPerUnit, kHeight / 2.f - world.y * kPixelsPerUnit};
    }

    // Steps one frame and draws it.
    PixelImage Render() {
        StepFrame();
        offscreen_->Draw(engine());
        return offscreen_->Pixels();
    }

    static bool Near(Color a, Color b, float tolerance = 0.03f) {
        // Alpha is not compared. The default tolerance is between 7 and 8 steps of an 8-bit
        // channel.
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    static int Count(const PixelImage& image, UiRect area, const std::function<bool(Color)>& match) {
        int n = 0;
        // The right and bottom edges are excluded, and the area must lie inside the image, since
        // nothing is clipped here.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                if (match(image.ColorAt(x, y))) ++n;
        return n;
    }

    static Color At(const PixelImage& image, Vec2 p) {
        return image.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    SdlOffscreen& offscreen() { return *offscreen_; }

private:
    // Declared before offscreen_ so that it is destroyed after it.
    std::unique_ptr<SdlContext> sdl_;
    std::unique_ptr<SdlOffscreen> offscreen_;
    Canvas* canvas_ = nullptr;
};

}  // namespace Zorvik::Platform::Testing
