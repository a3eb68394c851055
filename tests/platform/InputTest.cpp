/*
 * Exercises the input service: pointer and key states per frame, scripted gestures, damaged
 * events, extra touches and pausing. Events are queued when pushed and applied in the next frame's
 * Input phase, so the tests push, step a frame and then read the flags. Down and up flags last one
 * frame, while held persists between them. Scripted gestures feed the same service, spread over
 * several frames.
 */
#include "platform/input/Input.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

class InputTest : public EngineTest {
protected:
    Input& input() { return engine().Service<Input>(); }
    ScriptedPointer& pointer() { return engine().Service<ScriptedPointer>(); }

    // One letter per flag each frame: D down, H held, U up, '-' none.
    std::string PointerFlags() {
        auto& in = input();
        std::string s;
        s += in.PointerDown() ? 'D' : '-';
        s += in.PointerHeld() ? 'H' : '-';
        s += in.PointerUp() ? 'U' : '-';
        return s;
    }
    // Flags are read after each step, so entry i shows the state that frame i left behind.
    std::vector<std::string> RunFrames(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            StepFrame();
            out.push_back(PointerFlags());
        }
        return out;
    }
};

using Frames = std::vector<std::string>;

TEST_F(InputTest, ScriptedPointerStatesAcrossFrames) {
    const Vec2 a{100, 200}, b{300, 600};
    struct Case {
        const char* name;
        std::function<void(ScriptedPointer&)> script;
        Frames flags;
    };
    // All cases share one pointer and one input service. Each list therefore ends with a quiet
    // frame, and the script must be idle, so that nothing leaks into the next case. Held is
    // already off in the frame that reports the release, and a release with no press before it
    // raises no flag.
    const std::vector<Case> cases{
        {"tap", [&](ScriptedPointer& p) { p.Tap(a); }, {"DH-", "--U", "---"}},
        {"press, hold, release", [&](ScriptedPointer& p) { p.Press(a).Wait(2).Release(a); }, {"DH-", "-H-", "-H-", "--U", "---"}},
        {"two taps in a row", [&](ScriptedPointer& p) { p.Tap(a).Tap(b); }, {"DH-", "--U", "DH-", "--U", "---"}},
        {"drag", [&](ScriptedPointer& p) { p.Drag(a, b, 2); }, {"DH-", "-H-", "-H-", "--U", "---"}},
        {"move only", [&](ScriptedPointer& p) { p.MoveTo(a); }, {"---", "---"}},
        {"release without press", [&](ScriptedPointer& p) { p.Release(a); }, {"---", "---"}},
        {"cancel ends the press", [&](ScriptedPointer& p) { p.Press(a).Cancel(a); }, {"DH-", "--U", "---"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(pointer());
        // The number of expected entries decides how many frames run.
        EXPECT_EQ(RunFrames(static_cast<int>(c.flags.size())), c.flags);
        EXPECT_TRUE(pointer().Idle());
    }
}

TEST_F(InputTest, DragMovesEvenlyAndReportsDelta) {
    // The press takes the first frame, then three moves of (100, 200) follow. The release comes in
    // a frame of its own at the end point, so its delta is zero.
    pointer().Drag({0, 0}, {300, 600}, 3);
    std::vector<Vec2> positions, deltas;
    for (int i = 0; i < 5; ++i) {
        StepFrame();
        positions.push_back(input().PointerPosition());
        deltas.push_back(input().PointerDelta());
    }
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, 0}, {100, 200}, {200, 400}, {300, 600}, {300, 600}}));
    EXPECT_EQ(deltas, (std::vector<Vec2>{{0, 0}, {100, 200}, {100, 200}, {100, 200}, {0, 0}}));
    EXPECT_EQ(input().PressPosition(), (Vec2{0, 0}));
}

TEST_F(InputTest, DownAndUpQueuedForOneFrameAreBothSeen) {
    input().PushPointer(PointerAction::Down, {5, 5});
    input().PushPointer(PointerAction::Up, {5, 5});
    // Held describes the state once the frame's events are applied, so it stays off although both
    // edges are reported.
    EXPECT_EQ(RunFrames(2), (Frames{"D-U", "---"}));
}

// Pushes an event from Update; it must wait for the next frame's Input phase.
class PushesInUpdate : public Component {
public:
    bool pushed = false;
    bool downSeenInSameFrame = false;

protected:
    void Update() override {
        auto& in = engine().Service<Input>();
        // Update runs every frame, and a second Down would blur what the later frame is meant to
        // show.
        if (!pushed) {
            in.PushPointer(PointerAction::Down, {1, 1});
            pushed = true;
            downSeenInSameFrame = in.PointerDown();
        }
    }
};

TEST_F(InputTest, EventsPushedDuringAFrameWaitForTheNext) {
    // Fetches the service before the first frame, so that the request inside Update is not the
    // first one.
    input();
    auto& c = engine().CreateObject("pusher").AddComponent<PushesInUpdate>();
    StepFrame();
    EXPECT_TRUE(c.pushed);
    EXPECT_FALSE(c.downSeenInSameFrame);
    EXPECT_FALSE(input().PointerDown());
    // The event waited in the queue through the rest of the last frame, and this frame's Input
    // phase applies it.
    StepFrame();
    EXPECT_TRUE(input().PointerDown());
}

TEST_F(InputTest, KeysDownHeldUpAndRepeatIgnored) {
    auto flags = [&](Key k) {
        std::string s;
        s += input().KeyDown(k) ? 'D' : '-';
        s += input().KeyHeld(k) ? 'H' : '-';
        s += input().KeyUp(k) ? 'U' : '-';
        return s;
    };
    input().PushKey(Key::Space, KeyAction::Down);
    StepFrame();
    EXPECT_EQ(flags(Key::Space), "DH-");
    EXPECT_TRUE(input().AnyKeyDown());
    // A second Down for a key that is already held must not count as a new press.
    input().PushKey(Key::Space, KeyAction::Down);  // auto-repeat
    input().PushKey(Key::Escape, KeyAction::Down);
    StepFrame();
    EXPECT_EQ(flags(Key::Space), "-H-");
    EXPECT_EQ(flags(Key::Escape), "DH-");
    input().PushKey(Key::Space, KeyAction::Up);
    StepFrame();
    EXPECT_EQ(flags(Key::Space), "--U");
    EXPECT_EQ(flags(Key::Escape), "-H-");
    StepFrame();
    EXPECT_EQ(flags(Key::Space), "---");
    // Escape is still held here, so the call reports new presses and not keys that are merely
    // down.
    EXPECT_FALSE(input().AnyKeyDown());
}

TEST_F(InputTest, KeyFromCharAndNames) {
    EXPECT_EQ(KeyFromChar('a'), Key::A);
    EXPECT_EQ(KeyFromChar('Z'), Key::Z);
    EXPECT_EQ(KeyFromChar('7'), Key::Digit7);
    EXPECT_EQ(KeyFromChar('#'), Key::Unknown);
    EXPECT_EQ(KeyName(Key::Backspace), "Backspace");
    EXPECT_EQ(KeyName(Key::Digit9), "Digit9");
    // A value outside the known keys gets a fallback name.
    EXPECT_EQ(KeyName(static_cast<Key>(250)), "Unknown");
}

TEST_F(InputTest, DamagedEventsAreDroppedAndLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    input().PushPointer(PointerAction::Down, {nan, 10});
    input().PushPointer(PointerAction::Move, {std::numeric_limits<float>::infinity(), 0});
    input().PushKey(static_cast<Key>(200), KeyAction::Down);
    // Bad events are refused at the push, before any frame runs. A NaN let into the position would
    // spread to every delta computed from it.
    EXPECT_EQ(input().QueuedCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    StepFrame();
    EXPECT_FALSE(input().PointerDown());
    // The refused events must not leave a position behind either.
    EXPECT_FALSE(input().HasPointerPosition());
}

TEST_F(InputTest, OnlyThePrimaryPointerDrivesThePointerState) {
    struct Case {
        bool multiTouch;
        int touchCountWithSecond;
    };
    // Both rounds use the same service, so the last release in a round has to bring the touch
    // count back to zero.
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        engine().SetMultiTouchEnabled(c.multiTouch);
        // Id 7 goes down first and becomes the primary pointer. Touch 8 stays out of the pointer
        // state and the pointer events even with multi-touch on; only the touch count differs.
        input().PushPointer(PointerAction::Down, {10, 10}, 7);
        input().PushPointer(PointerAction::Down, {500, 500}, 8);
        input().PushPointer(PointerAction::Move, {600, 600}, 8);
        StepFrame();
        EXPECT_TRUE(input().PointerDown());
        EXPECT_EQ(input().PointerPosition(), (Vec2{10, 10})) << "a second touch never moves the primary";
        EXPECT_EQ(input().TouchCount(), c.touchCountWithSecond);
        EXPECT_EQ(input().PointerEvents().size(), 1u);

        input().PushPointer(PointerAction::Up, {600, 600}, 8);
        StepFrame();
        EXPECT_FALSE(input().PointerUp()) << "the second touch's release is not the primary's";
        EXPECT_TRUE(input().PointerHeld());

        input().PushPointer(PointerAction::Up, {20, 20}, 7);
        StepFrame();
        EXPECT_TRUE(input().PointerUp());
        EXPECT_EQ(input().TouchCount(), 0);
    }
}

TEST_F(InputTest, PauseCancelsThePressAndReleasesKeys) {
    pointer().Press({40, 40});
    input().PushKey(Key::Left, KeyAction::Down);
    StepFrame();
    ASSERT_TRUE(input().PointerHeld());
    // Neither the button nor the key is released by the script, so both releases must come from
    // the pause. A cancelled press still reports PointerUp, which lets code that waits for a
    // release finish.
    engine().SetApplicationPaused(true);
    StepFrame();
    EXPECT_TRUE(input().PointerUp());
    EXPECT_TRUE(input().PointerCancelled());
    EXPECT_TRUE(input().KeyUp(Key::Left));
    EXPECT_FALSE(input().KeyHeld(Key::Left));
}

}  // namespace
}  // namespace Zorvik::Platform
