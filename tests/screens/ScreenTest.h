/*
 * Lets a derived test judge what the engine would show at 540 by 960. SetUp opens the SDL context
 * and applies that size before the test body runs. Shot has no frame step of its own, so a test
 * steps the engine first for a change to appear in the picture.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlOffscreen.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform::Testing {

// A headless engine whose frame is drawn through the software renderer,
// saved under screens/ in the build folder and handed back as pixels.
class ScreenTest : public EngineTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        std::string error;
        sdl_ = Platform::SdlContext::Open(Platform::SdlContext::Video::Headless, error);
        ASSERT_TRUE(sdl_) << error;
        Platform::LogicalScreen::Apply(engine(), kWidth, kHeight);
    }
    void TearDown() override {
        // The base class is torn down while the SDL context is still open; the context goes last.
        EngineTest::TearDown();
        sdl_.reset();
    }
    Platform::PixelImage Shot(const std::string& name) {
        std::string error;
        auto offscreen = Platform::SdlOffscreen::Create(kWidth, kHeight, error);
        EXPECT_TRUE(offscreen) << error;
        // ASSERT cannot be used in a function that returns a value, so a failed creation returns
        // an empty image by hand before the pointer is used.
        if (!offscreen) return {};
        offscreen->Draw(engine());
        std::filesystem::create_directories("screens");
        EXPECT_TRUE(offscreen->SaveScreenshot("screens/" + name + ".png"));
        return offscreen->Pixels();
    }
    static bool Near(Platform::Color c, Platform::Color want, float tolerance = 0.08f) {
        // Each colour channel must be strictly within the tolerance; alpha is ignored. The default
        // of 0.08 is about 20 steps out of 255.
        return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
               std::abs(c.b - want.b) < tolerance;
    }

private:
    std::unique_ptr<Platform::SdlContext> sdl_;
};

}  // namespace Zorvik::Platform::Testing
