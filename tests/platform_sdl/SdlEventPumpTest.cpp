/*
 * Feeds made-up SDL events through the event pump and checks what reaches the engine: pointer
 * events in logical pixels, touches, keys, screen size, pause and quit. The helpers push events
 * onto SDL's own queue, and Frame() then pumps them into the engine, steps one frame and returns
 * that frame's pointer events. SDL has to be opened before the window, and the window before the
 * pump built on it.
 */
#include <SDL.h>

#include "platform/2d/CameraRegistry.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform::Testing {
namespace {

// A 1600 x 900 window on SDL's dummy video driver: the 9:16 view is the
// strip x 547..1053 (506 x 900 logical pixels), with bars on both sides.
class SdlEventPumpTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        sdl_ = SdlContext::Open(SdlContext::Video::Headless, error);
        ASSERT_TRUE(sdl_) << error;
        window_ = SdlWindow::Open({"test", 1600, 900}, error);
        ASSERT_TRUE(window_) << error;
        ASSERT_EQ(window_->View().View(), (PixelRect{547, 0, 506, 900}));
        pump_ = std::make_unique<SdlEventPump>(*window_);
        // Pumping first moves pending system events into SDL's queue, so that the flush can
        // discard them too. Otherwise they would mix with the events a test pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The pump was built on the window, so it goes first. The SDL context is released last,
        // when the fixture's members are destroyed.
        pump_.reset();
        window_.reset();
    }

    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the type decides which member may be filled; anything but
        // motion is treated as a left button event.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window_->Id();
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = window_->Id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // SDL gives finger positions as fractions of the window, not pixels: x = 0.5 is pixel 800
        // of 1600.
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void WindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        e.window.windowID = window_->Id();
        SDL_PushEvent(&e);
    }
    // Hands the pushed events over and runs the frame that applies them.
    const std::vector<PointerEvent>& Frame() {
        // The pump must run before the step, because the step is what makes the new input visible.
        pump_->Pump(engine());
        StepFrame();
        return engine().Service<Input>().PointerEvents();
    }

    std::unique_ptr<SdlContext> sdl_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlEventPump> pump_;
};

TEST_F(SdlEventPumpTest, MousePressesBecomeLogicalPixelsAndBarsAreIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, 800, 450);
    // This copies the list, so the events stay unchanged when a later frame replaces them.
    auto events = Frame();
    ASSERT_EQ(events.size(), 1u);
    // The view starts at x = 547, so 800 becomes 253; y has no bar above it and stays 450.
    EXPECT_EQ(events[0], (PointerEvent{PointerAction::Down, {253, 450}, 0}));

    // Dragged onto the right bar: kept at the view's edge, then released there.
    Mouse(SDL_MOUSEMOTION, 1500, 300);
    Mouse(SDL_MOUSEBUTTONUP, 1500, 300);
    events = Frame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].action, PointerAction::Move);
    EXPECT_NEAR(events[0].position.x, 506, 0.01);
    EXPECT_EQ(events[1].action, PointerAction::Up);
    EXPECT_NEAR(events[1].position.x, 506, 0.01);

    // A press on the left bar, and the release that follows, reach nothing.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 450);
    Mouse(SDL_MOUSEBUTTONUP, 100, 450);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(SdlEventPumpTest, FirstFingerIsThePointerAndOthersAreDroppedWithoutMultiTouch) {
    engine().SetMultiTouchEnabled(false);
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    // This finger lands inside the view, at 0.52 * 1600 - 547 = 285, so it is dropped for being
    // the second finger and not for touching a bar.
    Finger(SDL_FINGERDOWN, 8, 0.52f, 0.5f);
    Finger(SDL_FINGERMOTION, 8, 0.53f, 0.5f);
    auto events = Frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, PointerAction::Down);
    EXPECT_NEAR(events[0].position.x, 253, 0.01);
    EXPECT_NEAR(events[0].position.y, 450, 0.01);
    EXPECT_EQ(engine().Service<Input>().TouchCount(), 1);

    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    events = Frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, PointerAction::Up);
}

TEST_F(SdlEventPumpTest, ResizeTellsTheEngineTheNewLogicalScreen) {
    // A width of 540 allows a height of 540 * 16 / 9 = 960, which leaves bars of (1200 - 960) / 2
    // = 120 above and below.
    SDL_SetWindowSize(SDL_GetWindowFromID(window_->Id()), 540, 1200);  // now taller than 9:16
    Frame();
    EXPECT_EQ(window_->View().View(), (PixelRect{0, 120, 540, 960}));
    EXPECT_EQ(engine().Service<CameraRegistry>().ScreenWidth(), 540);
    EXPECT_EQ(engine().Service<CameraRegistry>().ScreenHeight(), 960);
    EXPECT_EQ(engine().Service<Input>().ScreenSize(), (Vec2{540, 960}));

    Mouse(SDL_MOUSEBUTTONDOWN, 270, 130);
    auto events = Frame();
    ASSERT_EQ(events.size(), 1u);
    // The press has to use the new view: 130 - 120 = 10, with no shift in x.
    EXPECT_EQ(events[0].position, (Vec2{270, 10}));
}

TEST_F(SdlEventPumpTest, FocusPausesKeysSkipRepeatsAndQuitEndsTheRun) {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(engine().ApplicationPaused());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_FALSE(engine().ApplicationPaused());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    Frame();
    EXPECT_TRUE(engine().Service<Input>().KeyDown(Key::Space));
    // An auto-repeat is not a new press, so KeyDown stays false. No key-up was sent, so the key
    // still counts as held.
    key.key.repeat = 1;
    SDL_PushEvent(&key);
    Frame();
    EXPECT_FALSE(engine().Service<Input>().KeyDown(Key::Space));
    EXPECT_TRUE(engine().Service<Input>().KeyHeld(Key::Space));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // No frame is stepped here: pumping alone must be enough to request the quit.
    pump_->Pump(engine());
    EXPECT_TRUE(engine().QuitRequested());
}

}  // namespace
}  // namespace Zorvik::Platform::Testing
