/*
 * Small coroutines append words to a shared list while the tests step an engine frame by frame and
 * compare the list with the order they expect. Together they pin down when a routine's steps run,
 * what ends it early, how each kind of wait counts, and where an exception goes. The coroutines
 * hold the list by reference, so it must outlive any routine that can still resume. Take() empties
 * it between checks.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Steps = std::vector<std::string>;

class Host : public Component {};

Routine Child(Steps& s) {
    s.push_back("child:start");
    co_await Wait::NextFrame();
    s.push_back("child:end");
}

Routine Parent(Steps& s) {
    s.push_back("parent:start");
    co_await Child(s);
    s.push_back("parent:after-child");
    co_await Wait::NextFrame();
    s.push_back("parent:end");
}

// The name is taken by value so that the coroutine keeps its own copy. A reference to the caller's
// temporary would dangle once the first wait had suspended the loop.
Routine Ticker(Steps& s, std::string name) {
    for (;;) {
        s.push_back(name);
        co_await Wait::NextFrame();
    }
}

Routine Sleeper(Steps& s, double seconds, bool unscaled) {
    if (unscaled)
        co_await Wait::SecondsRealtime(seconds);
    else
        co_await Wait::Seconds(seconds);
    s.push_back("woke");
}

class RoutineTest : public EngineTest {
protected:
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    Steps s;
    Steps Take() { return std::exchange(s, {}); }
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNestedRoutinesRunToTheirEnd) {
    auto h = host.StartRoutine(Parent(s));
    EXPECT_EQ(Take(), (Steps{"parent:start", "child:start"}));
    EXPECT_TRUE(h.IsRunning());
    // One frame is enough to finish Child and carry Parent on to its own wait: returning from a
    // nested routine costs no extra frame.
    StepFrame();
    EXPECT_EQ(Take(), (Steps{"child:end", "parent:after-child"}));
    StepFrame();
    EXPECT_EQ(Take(), (Steps{"parent:end"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StopsWhenHostIsDisabledOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(Host&)> end;
    };
    for (const Case& c : {Case{"disable", [](Host& h) { h.SetEnabled(false); }},
                          Case{"deactivate", [](Host& h) { h.gameObject().SetActive(false); }},
                          Case{"destroy", [this](Host& h) { engine().Destroy(h.gameObject()); }}}) {
        SCOPED_TRACE(c.name);
        // A new host for each case, because the case before it left its own disabled, inactive or
        // destroyed.
        auto& h = engine().CreateObject(c.name).AddComponent<Host>();
        auto handle = h.StartRoutine(Ticker(s, "tick"));
        StepFrame();
        // One tick comes from inside StartRoutine and the second from the stepped frame.
        EXPECT_EQ(Take(), (Steps{"tick", "tick"}));
        c.end(h);
        StepFrames(3);
        EXPECT_EQ(Take(), Steps{});
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, InactiveHostRefusesToStart) {
    host.SetEnabled(false);
    // The refusal comes before the first step, which would otherwise have logged "tick" inside
    // this call.
    auto h = host.StartRoutine(Ticker(s, "tick"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Take(), Steps{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Routine not started"));
}

TEST_F(RoutineTest, ScaledAndUnscaledWaits) {
    host.StartRoutine(Sleeper(s, 0.5, false));
    auto& other = engine().CreateObject("other").AddComponent<Host>();
    Steps real;
    other.StartRoutine(Sleeper(real, 0.5, true));
    // The scale changes after both waits have begun, so a scaled wait must add up game time frame
    // by frame rather than fix its end at the start.
    engine().SetTimeScale(0.5);
    StepFrames(30);  // 0.5 s real, 0.25 s game time
    EXPECT_EQ(Take(), Steps{});
    EXPECT_EQ(real, Steps{"woke"});
    // 59 frames of 1/60 s at half speed make about 0.492 s of game time, just short of 0.5. The
    // 60th frame reaches it.
    StepFrames(29);
    EXPECT_EQ(Take(), Steps{});
    StepFrame();
    EXPECT_EQ(Take(), Steps{"woke"});
}

// The flag is a reference all the way into the lambda, so the test can change it while the routine
// waits. A copy would freeze its first value.
Routine WaitUntilFlag(Steps& s, const bool& flag) {
    co_await Wait::Until([&flag] { return flag; });
    s.push_back("flag");
}

TEST_F(RoutineTest, ConditionWaitTestsAtOnceThenEachFrame) {
    bool flag = true;
    host.StartRoutine(WaitUntilFlag(s, flag));
    EXPECT_EQ(Take(), Steps{"flag"}) << "a condition that already holds does not wait";
    flag = false;
    host.StartRoutine(WaitUntilFlag(s, flag));
    StepFrames(2);
    EXPECT_EQ(Take(), Steps{});
    flag = true;
    StepFrame();
    EXPECT_EQ(Take(), Steps{"flag"});
}

Routine EndOfFrameProbe(Steps& s) {
    co_await Wait::EndOfFrame();
    s.push_back("end-of-frame");
}

class LateProbe : public Component {
public:
    Steps* s = nullptr;

protected:
    void LateUpdate() override { s->push_back("late"); }
};

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    auto& probe = engine().CreateObject("probe").AddComponent<LateProbe>();
    // Must be set before a frame runs, since LateUpdate writes through the pointer unchecked.
    probe.s = &s;
    StepFrame();
    Take();
    host.StartRoutine(EndOfFrameProbe(s));
    StepFrame();
    EXPECT_EQ(Take(), (Steps{"late", "end-of-frame"}));
}

// The handle comes by reference because it does not exist yet when the first step runs. After the
// first wait the caller has assigned it.
Routine StopsItselfLater(Steps& s, Host& host, RoutineHandle& self) {
    co_await Wait::NextFrame();
    s.push_back("before");
    host.StopRoutine(self);
    s.push_back("still runs to its wait");
    co_await Wait::NextFrame();
    s.push_back("never");
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle h;
    h = host.StartRoutine(Ticker(s, "first step only"));
    Take();
    host.StopRoutine(h);
    StepFrame();
    EXPECT_EQ(Take(), Steps{});

    // The handle is assigned after the first step, so stop it from the second.
    RoutineHandle self;
    self = host.StartRoutine(StopsItselfLater(s, host, self));
    // The first frame runs the stop and the rest of that step. The other two would expose "never"
    // if the routine were resumed again.
    StepFrames(3);
    EXPECT_EQ(Take(), (Steps{"before", "still runs to its wait"}));
    EXPECT_FALSE(self.IsRunning());
}

Routine WaitsForOther(Steps& s, RoutineHandle other) {
    co_await Wait::For(other);
    s.push_back("other done");
}

Routine Throws(Steps& s) {
    s.push_back("about to throw");
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}

Routine CatchesNothing(Steps& s) {
    co_await Throws(s);
    s.push_back("never");
}

TEST_F(RoutineTest, WaitingForAStartedRoutineAndExceptions) {
    auto other = engine().PersistentHost().Start(Sleeper(s, 0.1, false));
    host.StartRoutine(WaitsForOther(s, other));
    StepSeconds(0.1);
    // The extra frame leaves room for the waiter to resume one frame after the routine it waits
    // for.
    StepFrame();
    EXPECT_EQ(Take(), (Steps{"woke", "other done"}));

    auto h = host.StartRoutine(CatchesNothing(s));
    // The exception passes from Throws through the co_await in CatchesNothing, ends both, and is
    // logged as an error instead of leaving StepFrame.
    StepFrame();
    EXPECT_EQ(Take(), Steps{"about to throw"});
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(RoutineTest, PersistentHostOutlivesSceneLoads) {
    engine().Scenes().Register("A", 0, [](Engine&) {});
    engine().Scenes().Register("B", 1, [](Engine&) {});
    engine().PersistentHost().Start(Ticker(s, "p"));
    host.StartRoutine(Ticker(s, "scene"));
    engine().Scenes().LoadScene("B");
    StepFrames(3);
    auto got = Take();
    // One tick at the start and three from the frames. The scene's routine has only an upper
    // bound, so the test does not depend on where in the frame the swap happens.
    EXPECT_EQ(std::count(got.begin(), got.end(), "p"), 4);
    EXPECT_LE(std::count(got.begin(), got.end(), "scene"), 3);
    StepFrame();
    EXPECT_EQ(Take(), Steps{"p"});
}

}  // namespace
}  // namespace Zorvik::Platform
