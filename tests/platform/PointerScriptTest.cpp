/*
 * Checks the text format for recorded pointer input and its playback. Parsing turns lines of
 * frame, action, x and y into a list of actions, or reports the first bad line. The feed then
 * pushes each action into the input queue when its frame comes, scaled from the script's screen to
 * the current one. Playback is driven just by stepping the engine, and the results are read back
 * as pointer events or as UI callbacks.
 */
#include "platform/input/PointerScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/PointerScriptFeed.h"
#include "platform/object/GameObject.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::Platform {
namespace {

// The coordinate space the scripts are written in. It sets the upper limits the parser accepts and
// the base for scaling during playback.
constexpr Vec2 kScreen{540, 960};
using A = PointerAction;

TEST(PointerScriptTest, ReadsGoodScripts) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<PointerScriptAction> actions;
    };
    // Frames may repeat but not go back, and coordinates may lie exactly on either screen edge. A
    // # starts a comment only as the first thing on a line, after optional blanks.
    const Case cases[] = {
        {"empty", "", {}},
        {"blank and comment lines only", "\n   \n# a comment\n\t# indented comment\n", {}},
        {"the three actions", "1 press 10 20\n2 move 11.5 20.25\n3 release 12 21\n",
         {{1, A::Down, {10, 20}}, {2, A::Move, {11.5f, 20.25f}}, {3, A::Up, {12, 21}}}},
        {"screen edges included", "1 press 0 0\n1 release 540 960", {{1, A::Down, {0, 0}}, {1, A::Up, {540, 960}}}},
        {"equal frames keep their order", "4 press 1 1\n4 move 2 2\n4 release 3 3\n",
         {{4, A::Down, {1, 1}}, {4, A::Move, {2, 2}}, {4, A::Up, {3, 3}}}},
        {"tabs, runs of spaces, CRLF, no final newline", "  7\tpress   5  .5\r\n# x\r\n9 release 5 6",
         {{7, A::Down, {5, 0.5f}}, {9, A::Up, {5, 6}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerScriptError error;
        auto actions = PointerScript::Parse(c.text, kScreen, error);
        // A failed parse has to end the test here, since the result is dereferenced next.
        ASSERT_TRUE(actions) << "line " << error.line << ": " << error.message;
        EXPECT_EQ(*actions, c.actions);
    }
}

TEST(PointerScriptTest, NamesTheFirstBadLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"0 press 1 1", 1, "frame"},
        {"-3 press 1 1", 1, "frame"},
        {"1.5 press 1 1", 1, "frame"},
        {"x press 1 1", 1, "frame"},
        {"1 tap 1 1", 1, "action"},
        {"1 Press 1 1", 1, "action"},
        {"1 press 1", 1, "3 fields"},
        {"1 press 1 1 1", 1, "5 fields"},
        {"1 press", 1, "2 fields"},
        {"1 press -1 5", 1, "x should be a number from 0 to 540"},
        {"1 press 540.5 5", 1, "x should"},
        {"1 press 5 961", 1, "y should be a number from 0 to 960"},
        {"1 press nan 5", 1, "x should"},
        {"1 press 5 inf", 1, "y should"},
        {"1 press 1e2 5", 1, "x should"},
        {"1 press 5,5 5", 1, "x should"},
        {"1 press +5 5", 1, "x should"},
        {"# header\n\n1 press 1 1\n3 move 2 2\n2 release 2 2\n", 5, "frame 2 comes after frame 3"},
        {"1 press 1 1\r\n\r\n1 release 1 1 # late comment\r\n", 3, "fields"},
        {"1 press 1 1\n2 move 1 1\n3 release 1 1\n4 press 1 1\n5 jump 1 1\n6 move x 1\n", 5, "action"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PointerScriptError error;
        EXPECT_FALSE(PointerScript::Parse(c.text, kScreen, error));
        EXPECT_EQ(error.line, c.line);
        // Only a fragment is compared, so the rest of the wording can change without touching the
        // table.
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

// Input's screen is 1080 x 1920 here: a window twice the script's size.
class PointerScriptFeedTest : public Testing::UiTest {
protected:
    // Steps first and reads afterwards, so the result holds the events delivered in the frame just
    // run.
    std::vector<PointerEvent> Frame() {
        StepFrame();
        return engine().Service<Input>().PointerEvents();
    }
};

TEST_F(PointerScriptFeedTest, FeedsEachActionInItsFrameScaledToTheScreen) {
    Input& input = engine().Service<Input>();
    input.SetScreenSize({1080, 1920});
    // The factor is 1080 / 540 = 2, so (10, 20) arrives as (20, 40). Both frame 2 actions arrive
    // in that frame, in script order.
    PointerScriptFeed feed(input, engine().Time(),
                           {{2, A::Down, {10, 20}}, {2, A::Move, {15, 25}}, {4, A::Up, {270, 480}}}, kScreen);
    EXPECT_TRUE(Frame().empty());  // frame 1
    EXPECT_EQ(Frame(), (std::vector<PointerEvent>{{A::Down, {20, 40}, 0}, {A::Move, {30, 50}, 0}}));
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_TRUE(Frame().empty());  // frame 3
    // Resized before frame 4: the same script pixel lands on the same place of the new screen.
    input.SetScreenSize({540, 960});
    EXPECT_EQ(Frame(), (std::vector<PointerEvent>{{A::Up, {270, 480}, 0}}));
    EXPECT_EQ(feed.Remaining(), 0u);
}

TEST_F(PointerScriptFeedTest, SharesTheQueueWithOtherPointerSources) {
    std::vector<std::string> journal;
    // Canvas units are screen pixels: the box covers script pixels x 100..200, y 860..960.
    ImageBox("Button", {200, 0, 200, 200}).AddComponent<Testing::PointerRecorder>(journal);
    Input& input = engine().Service<Input>();
    // The press scales to (300, 1800), which is 120 pixels above the bottom of the screen and so
    // inside the 200 pixel high box.
    PointerScriptFeed feed(input, engine().Time(), {{1, A::Down, {150, 900}}, {3, A::Up, {150, 900}}}, kScreen);
    input.PushPointer(A::Move, {310, 1810});  // the mouse, queued before frame 1
    EXPECT_EQ(Frame(), (std::vector<PointerEvent>{{A::Move, {310, 1810}, 0}, {A::Down, {300, 1800}, 0}}));
    // Runs frames 2 and 3. The release falls in frame 3, on the same box as the press, which
    // completes the click.
    StepFrames(2);
    // One Enter and one Exit show that the mouse move and the scripted press are handled as a
    // single pointer.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Button:Enter", "Button:Down", "Button:Up", "Button:Click", "Button:Exit"}));
}

}  // namespace
}  // namespace Zorvik::Platform
