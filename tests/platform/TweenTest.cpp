/*
 * Steps a test engine one frame at a time and checks what its tweens wrote, whether their handles
 * are still active and how often their callbacks ran. Most tests blend a Meter through a getter
 * and a setter; the rest move, scale or turn a transform. A tween writes during a step, so values
 * are read after StepFrame, except where Kill, Complete or From acts at once. The last test builds
 * its own engine inside a block, so that a handle can outlive it.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Testing::HeadlessEngine;

// A tweened value that counts its writes.
class Meter : public Component {
public:
    float Value() const { return value_; }
    void SetValue(float v) {
        value_ = v;
        ++writes;
    }
    int writes = 0;

private:
    float value_ = 0;
};

// Google Test builds a new fixture for each TEST_F, so a test starts with the meter at 0 and no
// tweens from the test before.
class TweenTest : public EngineTest {
protected:
    TweenManager& tweens() { return engine().Service<TweenManager>(); }

    // Members are initialised in the order they are declared: object has to stand before meter,
    // whose initialiser adds the component to it.
    GameObject& object = engine().CreateObject("thing");
    Meter& meter = object.AddComponent<Meter>();

    // The getter and setter receive the Meter from the tween instead of capturing it. The meter is
    // also the tween's target, so destroying it ends the tween. The handle comes back so that a
    // test can chain its options before the first step.
    TweenHandle MeterTo(float end, float duration) {
        return tweens().To(meter, [](Meter& m) { return m.Value(); }, [](Meter& m, float v) { m.SetValue(v); }, end,
                           duration);
    }
};

TEST_F(TweenTest, LinearMoveIsHalfwayAtHalfTimeAndExactlyAtTheEnd) {
    int completed = 0;
    auto move = TransformTweens::LocalMove(object.transform(), {10, 20, 0}, 0.2f).OnComplete([&] { ++completed; });
    // No ease is set, so this also pins the default to linear: 0.1 s of 0.2 s gives exactly half
    // of (10, 20, 0).
    StepFrame(0.1);
    EXPECT_EQ(object.transform().LocalPosition(), (Vec3{5, 10, 0}));
    EXPECT_TRUE(move.IsPlaying());
    StepFrame(0.1);
    EXPECT_EQ(object.transform().LocalPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());

    // Moves the object off the end value, because a tween that kept writing the same end would
    // otherwise go unnoticed.
    object.transform().SetLocalPosition({1, 1, 0});
    StepFrames(3);
    EXPECT_EQ(object.transform().LocalPosition(), (Vec3{1, 1, 0})) << "a finished tween writes nothing more";
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndsOnTheFrameItsTimeIsUpAtSixtyFramesASecond) {
    int completed = 0;
    MeterTo(1, 1.f).OnComplete([&] { ++completed; });
    // 59 frames make about 0.983 s, so nothing may have completed yet. Frame 60 must then end the
    // tween although the summed time falls just short; a strict comparison would need a 61st
    // frame.
    StepFrames(59);
    EXPECT_EQ(completed, 0);
    StepFrame();
    EXPECT_EQ(completed, 1) << "60 frames of 1/60 s sum to a hair under 1 s";
    EXPECT_EQ(meter.Value(), 1.f);
}

TEST_F(TweenTest, ToBlendsEveryValueTypeAndLandsOnTheEnd) {
    Vec2 v{1, 1};
    Color c = Color::Black();
    // Relative adds the start to the end: (1, 1) + (2, -1) = (3, 0). A quarter of the way that
    // gives x = 1 + 2 * 0.25 = 1.5 and y = 1 - 0.25 = 0.75. The lambdas write to locals, so object
    // is passed as the target to tie the tween to.
    tweens().To([&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2, -1}, 0.4, object).SetRelative();
    tweens().To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 0.4, object);
    StepFrame(0.1);
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, 0.75f);
    EXPECT_FLOAT_EQ(c.g, 0.125f);
    // Black is opaque, so alpha runs from 1 to 0 and has lost a quarter by now.
    EXPECT_FLOAT_EQ(c.a, 0.75f);
    StepFrames(3, 0.1);
    EXPECT_EQ(v, (Vec2{3, 0}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, OutBackOvershootsTheEndBeforeSettlingOnIt) {
    MeterTo(10, 1.f).SetEase(Ease::OutBack);
    float highest = 0;
    // The peak lies somewhere inside the run, so the value is sampled after each of the 60 frames;
    // looking at the end alone would show a plain 10.
    for (int i = 0; i < 60; ++i) {
        StepFrame();
        highest = std::max(highest, meter.Value());
    }
    EXPECT_GT(highest, 10.5f);
    EXPECT_EQ(meter.Value(), 10.f);
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItRunsOut) {
    auto t = MeterTo(10, 0.2f).SetDelay(0.2f);
    StepFrame(0.1);
    meter.SetValue(4);  // changed during the delay: becomes the start
    meter.writes = 0;
    // This step uses up the 0.2 s delay, and the start is read no earlier than that. The next step
    // is halfway from 4 to 10, which is 7; a start taken at creation would give 5.
    StepFrame(0.1);
    EXPECT_EQ(meter.Value(), 4.f);
    StepFrame(0.1);
    EXPECT_FLOAT_EQ(meter.Value(), 7.f);
    StepFrame(0.1);
    EXPECT_EQ(meter.Value(), 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFromChangeWhereTheTweenRuns) {
    meter.SetValue(2);
    MeterTo(5, 0.2f).SetRelative();
    StepSeconds(0.2, 0.1);
    EXPECT_EQ(meter.Value(), 7.f) << "relative: end = start + 5";

    meter.SetValue(2);
    // From swaps the ends: the tween starts at 8 and runs back to the 2 the meter held, passing 5
    // halfway.
    auto from = MeterTo(8, 0.2f).From();
    EXPECT_EQ(meter.Value(), 8.f) << "From applies its start at once";
    StepFrame(0.1);
    EXPECT_FLOAT_EQ(meter.Value(), 5.f);
    StepFrame(0.1);
    EXPECT_EQ(meter.Value(), 2.f);
}

TEST_F(TweenTest, KillStopsTheTweenAndCompleteFinishesItFirst) {
    struct Case {
        const char* name;
        bool complete;
        float value;
        int completions;
    };
    for (const Case& c : {Case{"kill", false, 2.5f, 0}, Case{"kill and complete", true, 10.f, 1}}) {
        SCOPED_TRACE(c.name);
        meter.SetValue(0);
        int completed = 0;
        auto t = MeterTo(10, 0.4f).OnComplete([&] { ++completed; });
        // A quarter of 0.4 s has passed, so the meter stands at 2.5. A plain Kill leaves it there,
        // while Kill(true) first jumps to 10 and runs OnComplete.
        StepFrame(0.1);
        t.Kill(c.complete);
        EXPECT_EQ(meter.Value(), c.value);
        EXPECT_EQ(completed, c.completions);
        EXPECT_FALSE(t.IsActive());
        // 30 default frames make 0.5 s, more than the 0.3 s left, so a tween that survived would
        // have reached its end by now.
        StepFrames(30);
        EXPECT_EQ(meter.Value(), c.value) << "never written again";
        EXPECT_EQ(completed, c.completions);
    }
}

TEST_F(TweenTest, CompletingBeforeTheFirstStepReadsTheStartThenJumpsToTheEnd) {
    meter.SetValue(3);
    int completed = 0;
    // No frame is stepped, so Complete itself has to read the start: 3 + 4 = 7. Without that read
    // the relative end would come out as 4.
    MeterTo(4, 1.f).SetRelative().OnComplete([&] { ++completed; }).Complete();
    EXPECT_EQ(meter.Value(), 7.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCallbacks) {
    int completed = 0;
    auto t = MeterTo(10, 0.5f).OnComplete([&] { ++completed; });
    auto move = TransformTweens::LocalMove(object.transform(), {5, 0, 0}, 0.5f);
    StepFrame(0.1);
    engine().Destroy(meter);
    StepFrame(0.1);  // the meter goes in this frame's destroy phase
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(move.IsActive()) << "the object's own tween goes on";
    engine().Destroy(object);
    // Runs well past the 0.5 s duration, so that a callback still waiting would have had its
    // chance to fire.
    StepFrames(40);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayedCallFiresOnceOnTheFrameItsTimeIsUp) {
    int calls = 0;
    tweens().DelayedCall(0.25f, [&] { ++calls; }, object);
    // 0.2 s is short of 0.25 s; the third step reaches 0.3 s and fires the call. The five steps
    // after it show that it does not repeat.
    StepFrames(2, 0.1);
    EXPECT_EQ(calls, 0);
    StepFrame(0.1);
    EXPECT_EQ(calls, 1);
    StepFrames(5, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedCallOfZeroSecondsFiresInTheNextTweenPhase) {
    int calls = 0;
    tweens().DelayedCall(0, [&] { ++calls; }, object);
    EXPECT_EQ(calls, 0);
    // With time scale 0 no scaled time passes, yet the call fires: nothing is left to wait for. It
    // must still not run inside DelayedCall itself.
    engine().SetTimeScale(0);
    StepFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedCallNeverFiresWhenItsTargetIsDestroyedFirst) {
    int calls = 0;
    auto call = tweens().DelayedCall(0.2f, [&] { ++calls; }, meter);
    engine().Destroy(object);  // takes its components along
    StepFrames(10, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStoppedScaledOnesWait) {
    auto& other = engine().CreateObject("other");
    auto scaled = TransformTweens::LocalMove(object.transform(), {10, 0, 0}, 0.2f);
    auto unscaled = TransformTweens::LocalMove(other.transform(), {10, 0, 0}, 0.2f).SetUpdate(true);
    engine().SetTimeScale(0);
    StepFrame(0.1);
    EXPECT_EQ(object.transform().LocalPosition().x, 0.f);
    EXPECT_EQ(other.transform().LocalPosition().x, 5.f);
    // At half speed a 0.1 s frame gives the scaled tween 0.05 s, a quarter of its run, so x is
    // 2.5. The unscaled one gets the full 0.1 s and finishes.
    engine().SetTimeScale(0.5);
    StepFrame(0.1);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 2.5f);
    EXPECT_EQ(other.transform().LocalPosition().x, 10.f);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherCycleBackwards) {
    int completed = 0;
    MeterTo(10, 0.2f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        StepFrame(0.1);
        seen.push_back(meter.Value());
    }
    // Cycle 0 climbs through 5 to 10 and cycle 1 comes back through 5 to 0. OnComplete belongs to
    // the whole tween, so it runs once and not per cycle.
    EXPECT_FLOAT_EQ(seen[0], 5);
    EXPECT_FLOAT_EQ(seen[1], 10);
    EXPECT_NEAR(seen[2], 5, 1e-4);
    EXPECT_EQ(seen[3], 0.f) << "two yoyo cycles end at the start";
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsCarryTheTimePastEachCycleEnd) {
    struct Case {
        LoopType type;
        float afterThreeSteps;  // 0.45 s into 0.2 s cycles: cycle 2, a quarter in
    };
    for (const Case& c : {Case{LoopType::Restart, 2.5f}, Case{LoopType::Incremental, 22.5f}}) {
        meter.SetValue(0);
        // A loop count of -1 means endless. Restart shows 10 * 0.25 = 2.5, and Incremental adds 10
        // for each of the two finished cycles, giving 22.5.
        auto t = MeterTo(10, 0.2f).SetLoops(-1, c.type);
        StepFrames(3, 0.15);
        EXPECT_NEAR(meter.Value(), c.afterThreeSteps, 1e-4);
        StepFrames(100, 0.15);
        EXPECT_TRUE(t.IsPlaying()) << "endless";
        // Both cases share the meter, so an endless tween left running would write over the next
        // case's values.
        t.Kill();
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesItsCurrentCycle) {
    int completed = 0;
    auto t = MeterTo(10, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    StepFrames(3, 0.1);  // backwards half of cycle 1
    // The current cycle runs from 10 back to 0, so completing lands on its end, 0, and not on the
    // tween's end value.
    t.Complete();
    EXPECT_EQ(meter.Value(), 0.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringThePhase) {
    auto& other = engine().CreateObject("other");
    TweenHandle victim, started;
    // The lambda captures by reference because victim gets its tween only after this callback has
    // been set.
    MeterTo(1, 0.1f).OnComplete([&] {
        victim.Kill();
        started = TransformTweens::LocalMove(object.transform(), {10, 0, 0}, 0.2f);
    });
    victim = TransformTweens::LocalMove(other.transform(), {10, 0, 0}, 1.f);  // steps after the first
    StepFrame(0.1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(other.transform().LocalPosition().x, 0.f) << "killed before its turn in the same phase";
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(object.transform().LocalPosition().x, 0.f) << "a tween made in the phase waits for the next frame";
    StepFrame(0.1);
    EXPECT_EQ(object.transform().LocalPosition().x, 5.f);
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnUpdate) {
    TweenHandle self;
    int updates = 0;
    // self is assigned after OnUpdate returns, so it too is captured by reference. The value is
    // written before the callback runs, so the second update leaves 2 in the meter.
    self = MeterTo(10, 1.f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    StepFrames(10, 0.1);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(meter.Value(), 2.f);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetTakesTheObjectsComponentsAlongButNotOthers) {
    auto& other = engine().CreateObject("other");
    auto onMeter = MeterTo(10, 1.f);
    auto onObject = TransformTweens::Scale(object.transform(), 2.f, 1.f);
    auto onOther = TransformTweens::Scale(other.transform(), 2.f, 1.f);
    StepFrame(0.5);
    // Counts the meter's tween and the object's own. Passing true completes both, so they show
    // their end values although just half the time has passed.
    EXPECT_EQ(tweens().Kill(object, true), 2);
    EXPECT_EQ(meter.Value(), 10.f);
    EXPECT_EQ(object.transform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(onMeter.IsActive());
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_TRUE(onOther.IsActive());

    auto again = MeterTo(0, 1.f);
    EXPECT_EQ(tweens().KillAll(meter), 1);
    EXPECT_FALSE(again.IsActive());
    // KillAll does not complete: finishing the tween would have written 0.
    EXPECT_EQ(meter.Value(), 10.f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    int later = 0;
    MeterTo(1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // Ends in the same frame as the throwing one and was made after it, so it shows that the phase
    // goes on past the exception.
    MeterTo(1, 0.1f).OnComplete([&] { ++later; });
    StepFrame(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(later, 1);
}

TEST(TweenHandleTest, HandlesAreSafeOnceTheirTweenOrEngineIsGone) {
    TweenHandle handle;
    EXPECT_FALSE(handle.IsActive());
    handle.SetEase(Ease::InQuad).Kill();  // empty: no effect
    {
        // The engine lives only in this block, while the handle declared outside it stays behind
        // and must turn into an inactive one.
        HeadlessEngine headless;
        auto& go = headless.engine().CreateObject("a");
        handle = TransformTweens::Rotate(go.transform(), 90, 1.f);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.SetLoops(3).OnComplete([] {}).Complete();
    EXPECT_EQ(handle.Elapsed(), 0.0);
}

}  // namespace
}  // namespace Zorvik::Platform
