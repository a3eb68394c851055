/*
 * Tests a damped spring on its own and then the button that scales itself with one. The spring is
 * compared with a finely stepped numeric solution at several frame lengths. The button tests press
 * and release a pointer at its centre, step frames and read the local scale, also at other time
 * scales, when disabled mid-press and with a separate target object.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "core/components/GameButton.h"
#include "core/utilities/Spring3.h"
#include "platform/object/GameObject.h"
#include "tests/platform/UiTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

constexpr Vec3 kNormal{1, 1, 1};
// 1.2 x 0.833 is about 1, so the button gets wider and flatter at nearly the same area.
constexpr Vec3 kPressed{1.2f, 0.833f, 1};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One axis of a damped spring, integrated in tiny steps.
float ReferenceValue(float force, float drag, float from, float velocity, float target, double seconds) {
    // Half a second takes about 500,000 steps; doubles keep the rounding of so many additions far
    // below the 1e-4 tolerance.
    const double h = 1e-6;
    double x = from, v = velocity;
    for (double t = 0; t < seconds; t += h) {
        // Velocity first, then position with the new velocity, which keeps an oscillation from
        // growing. First step of the bouncy case: 300 x (3 - 1) - 10 x 2 = 580, so v goes from 2
        // to 2.00058.
        v += (force * (target - x) - drag * v) * h;
        x += v * h;
    }
    return static_cast<float>(x);
}

TEST(Spring3Test, FollowsTheDampedSpringWhateverTheFrameLength) {
    struct Case {
        const char* name;
        float force, drag;
    };
    // The motion takes a different form as drag squared is below, equal to or above 4 x force: 100
    // against 1,200, 400 against 400, 2,500 against 400. Without force the target has no pull and
    // the speed just dies away.
    const Case cases[] = {
        {"bouncy (the button's)", 300, 10},
        {"critically damped", 100, 20},
        {"overdamped", 100, 50},
        {"drag only", 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float expected = ReferenceValue(c.force, c.drag, 1, 2, 3, 0.5);
        for (double frame : {0.5, 1.0 / 30, 1.0 / 60, 1.0 / 144}) {
            SCOPED_TRACE(frame);
            Spring3 s;
            // x and z get the same settings and must agree exactly; y has no force, to show that
            // the axes do not affect each other.
            s.SetForce({c.force, 0, c.force});
            s.SetDrag({c.drag, c.drag, c.drag});
            s.SetCurrentValue({1, 1, 1});
            s.SetVelocity({2, 0, 2});
            s.SetTarget({3, 1, 3});
            // Rounds the step count, since 0.5 / (1.0 / 30) may fall just under 15 and a plain
            // cast would drop a step.
            for (int i = 0; i < static_cast<int>(std::lround(0.5 / frame)); ++i) s.Step(frame);
            EXPECT_NEAR(s.CurrentValue().x, expected, 1e-4);
            EXPECT_FLOAT_EQ(s.CurrentValue().y, 1);  // no force, no velocity: stays
            EXPECT_FLOAT_EQ(s.CurrentValue().z, s.CurrentValue().x);
        }
    }
}

TEST(Spring3Test, AdvancesOnTheClockItWasToldAndOnlyWhileEnabled) {
    // A paused game's frame: game time stands still while 0.1 s of real time passes.
    FrameTime paused;
    paused.deltaTime = 0;
    paused.unscaledDeltaTime = 0.1;
    struct Case {
        const char* name;
        bool unscaled, enabled, moves;
    };
    // The disabled case uses unscaled time, which does move in this frame, so only the enabled
    // flag can hold the spring still.
    for (const Case c : {Case{"unscaled time while paused", true, true, true},
                         Case{"game time while paused", false, true, false},
                         Case{"disabled", true, false, false}}) {
        SCOPED_TRACE(c.name);
        Spring3 s;
        s.SetCommonForce(300);
        s.SetCommonDrag(10);
        s.SetUnscaledTime(c.unscaled);
        s.SetEnabled(c.enabled);
        s.SetTarget(kPressed);
        s.Step(paused);
        EXPECT_EQ(s.CurrentValue() != Vec3{}, c.moves);
    }
}

// A 200 x 200 button at the middle of the test canvas.
class GameButtonTest : public Testing::UiTest {
protected:
    Vec3 Scale() const { return button.transform().LocalScale(); }
    Vec2 At() { return CenterOf(button.gameObject()); }

    // A reference, as the engine's object owns the component. It is built with the fixture, so
    // each test starts with a fresh button.
    GameButton& button = ImageBox("button", {440, 860, 200, 200}).AddComponent<GameButton>();
};

TEST_F(GameButtonTest, SquashesWhilePressedAndSpringsBackOnRealTime) {
    std::vector<Vec3> firstRun;
    // The same button serves all three runs, so each must end at rest before the next begins.
    for (double timeScale : {1.0, 0.0, 0.25}) {
        SCOPED_TRACE(timeScale);
        engine().SetTimeScale(timeScale);
        std::vector<Vec3> run;

        pointer().Press(At());
        StepFrames(6);  // 0.1 s: on its way, wider and flatter
        run.push_back(Scale());
        EXPECT_GT(Scale().x, 1.05f);
        EXPECT_LT(Scale().y, 0.97f);
        EXPECT_FLOAT_EQ(Scale().z, 1);

        StepFrames(114);  // held 2 s in all: settled at the pressed scale
        run.push_back(Scale());
        ExpectNear(Scale(), kPressed, 1e-3f);

        pointer().Release(At());
        StepFrames(6);
        run.push_back(Scale());
        EXPECT_LT(Scale().x, 1.15f);
        EXPECT_GT(Scale().y, 0.87f);

        StepFrames(114);
        run.push_back(Scale());
        ExpectNear(Scale(), kNormal, 1e-3f);

        if (firstRun.empty()) {
            firstRun = run;
        } else {
            ASSERT_EQ(run.size(), firstRun.size());
            // Compares the scale after 6, 120, 126 and 240 frames. The tolerance is far tighter
            // than the one for settling, so the movement itself must match at any time scale, not
            // just the end points.
            for (std::size_t i = 0; i < run.size(); ++i) ExpectNear(run[i], firstRun[i], 1e-5f);
        }
    }
}

// The pointer stays down throughout the disabling and enabling, so coming back must not resume the
// old press.
TEST_F(GameButtonTest, DisabledMidPressRestsAtNormalScaleAndComesBackAtRest) {
    struct Case {
        const char* name;
        std::function<void(GameButton&, bool)> setEnabled;
    };
    const Case cases[] = {
        {"component disabled", [](GameButton& b, bool on) { b.SetEnabled(on); }},
        {"object deactivated", [](GameButton& b, bool on) { b.gameObject().SetActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pointer().Press(At());
        StepFrames(5);
        ASSERT_GT(Scale().x, 1.02f);

        c.setEnabled(button, false);
        // No frame has run since the call, so disabling itself must put the scale back.
        EXPECT_EQ(Scale(), kNormal);
        StepFrames(10);  // still held, but nothing moves
        EXPECT_EQ(Scale(), kNormal);

        c.setEnabled(button, true);
        // Equilibrium also rules out leftover speed, which would make the scale drift in the
        // frames that follow.
        EXPECT_TRUE(button.ScaleSpring().IsInEquilibrium());
        StepFrames(3);
        EXPECT_EQ(Scale(), kNormal);

        pointer().Release(At());
        StepFrames(3);
        EXPECT_EQ(Scale(), kNormal);
    }
}

TEST_F(GameButtonTest, ScalesItsTargetWhenOneIsSet) {
    GameObject& face = engine().CreateObject("face", &button.transform());
    button.targetTransform = Handle<GameObject>(face);
    pointer().Press(At());
    StepFrames(120);
    ExpectNear(face.transform().LocalScale(), kPressed, 1e-3f);
    // With a target set, the button's own transform stays untouched.
    EXPECT_EQ(Scale(), kNormal);

    // Destroyed while still pressed, so the release below meets a handle whose object is gone. The
    // button must not fall back to scaling itself.
    engine().Destroy(face);
    StepFrames(2);  // a target that is gone: nothing is scaled
    pointer().Release(At());
    StepFrames(30);
    EXPECT_EQ(Scale(), kNormal);
}

}  // namespace
}  // namespace Emberlane
