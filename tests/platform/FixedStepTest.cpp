/*
 * Checks how many fixed steps a frame runs and how FixedUpdate fits around Start and Update. The
 * first half is a table of frame lengths that counts steps through the engine's clock. The second
 * half attaches components that write into a shared journal and compares its lines frame by frame.
 * Scaled frame time builds up in a backlog, and a step of 0.02 s falls due whenever the backlog
 * covers one.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

// `frames` frames of one delta.
struct Frames {
    // Unscaled seconds; the case's time scale is applied by the engine.
    double delta;
    int frames;
};

struct StepCase {
    const char* name;
    std::vector<Frames> runs;
    double timeScale;
    long steps;      // fixed steps after all the runs
    long lastFrame;  // of them, in the last frame
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FixedStepCountTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepCountTest, StepsFollowScaledTimeAtTheFixedRate) {
    const StepCase& c = GetParam();
    engine().SetTimeScale(c.timeScale);
    long before = 0;
    for (const Frames& run : c.runs)
        for (int i = 0; i < run.frames; ++i) {
            // Overwritten ahead of every frame, so after the loops it holds the count from just
            // before the last one.
            before = engine().Time().fixedStepCount;
            StepFrame(run.delta);
        }
    const FrameTime& t = engine().Time();
    EXPECT_EQ(t.fixedStepCount, c.steps);
    EXPECT_EQ(t.fixedStepCount - before, c.lastFrame);
    EXPECT_NEAR(t.fixedTime, static_cast<double>(c.steps) * t.fixedDeltaTime, 1e-9);
}

// Several totals end exactly on a step boundary, where a step lost to rounding would show. At 30
// frames a second, 29 frames make 0.967 s and 48 steps, so the last frame owes two to reach 50. At
// half speed, 60 frames of 1/60 s make 0.5 s, hence 25 steps.
INSTANTIATE_TEST_SUITE_P(
    Deltas, FixedStepCountTest,
    ::testing::Values(StepCase{"OneStepAFrame", {{1.0 / 50, 50}}, 1, 50, 1},
                      StepCase{"SixtyFramesASecond", {{1.0 / 60, 60}}, 1, 50, 1},
                      StepCase{"ThirtyFramesASecond", {{1.0 / 30, 30}}, 1, 50, 2},
                      StepCase{"FramesShorterThanAStep", {{1.0 / 144, 1440}}, 1, 500, 1},
                      StepCase{"OneShortFrame", {{0.01, 1}}, 1, 0, 0},
                      StepCase{"ZeroDelta", {{0, 10}}, 1, 0, 0},
                      StepCase{"TimeScaleZero", {{1.0 / 60, 120}}, 0, 0, 0},
                      StepCase{"TimeScaleHalf", {{1.0 / 60, 60}}, 0.5, 25, 1},
                      StepCase{"TimeScaleTwo", {{1.0 / 60, 60}}, 2, 100, 2},
                      // A long frame runs the capped count and drops the rest
                      // of its backlog: the next frames step as usual.
                      StepCase{"LongFrameIsCapped", {{2.0, 1}}, 1, Engine::kMaxFixedStepsPerFrame,
                               Engine::kMaxFixedStepsPerFrame},
                      StepCase{"AfterALongFrame", {{2.0, 1}, {1.0 / 50, 3}}, 1, Engine::kMaxFixedStepsPerFrame + 3, 1},
                      StepCase{"FrameOfExactlyTheCap", {{0.2, 1}}, 1, 10, 10}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

using Lines = std::vector<std::string>;

// Writes "tag:Fixed" and "tag:Update" into a shared journal.
class Stepper : public Component {
public:
    Stepper(Lines& lines, std::string tag, bool fixed) : lines_(lines), tag_(std::move(tag)) {
        // Fixed updates are opt-in: a component that overrides FixedUpdate without this call does
        // not receive it, as the "plain" one shows.
        if (fixed) UseFixedUpdate();
    }

protected:
    void Start() override { lines_.push_back(tag_ + ":Start"); }
    void FixedUpdate() override { lines_.push_back(tag_ + ":Fixed"); }
    void Update() override { lines_.push_back(tag_ + ":Update"); }

private:
    Lines& lines_;
    std::string tag_;
};

class FixedUpdateTest : public EngineTest {
protected:
    Lines lines;
    // Empties the journal as it returns it, so each check sees only what happened since the last.
    Lines Take() { return std::exchange(lines, {}); }
};

TEST_F(FixedUpdateTest, NoStepsWithoutAFixedDelta) {
    // A step of zero length never uses up the backlog, so a simple catch-up loop would not end.
    engine().Time().fixedDeltaTime = 0;
    StepFrames(10);
    EXPECT_EQ(engine().Time().fixedStepCount, 0);
}

TEST_F(FixedUpdateTest, RunsBeforeTheUpdateOnceStartedForTheComponentsThatTakeIt) {
    auto& a = engine().CreateObject("a").AddComponent<Stepper>(lines, "a", true);
    engine().CreateObject("plain").AddComponent<Stepper>(lines, "plain", false);
    StepFrame(0.04);  // two steps due, but Start has not run
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "plain:Start", "plain:Update"}));
    // Exactly two steps run here, so the two that fell due before Start are not saved up for the
    // component.
    StepFrame(0.04);
    EXPECT_EQ(Take(), (Lines{"a:Fixed", "a:Fixed", "a:Update", "plain:Update"}));
    // Half a step stays in the backlog from here on. Each later 0.02 s frame brings it to 0.03,
    // which runs one step and leaves 0.01 again.
    StepFrame(0.01);
    EXPECT_EQ(Take(), (Lines{"a:Update", "plain:Update"})) << "no step due";

    a.SetEnabled(false);
    StepFrame(0.02);
    EXPECT_EQ(Take(), (Lines{"plain:Update"}));
    a.SetEnabled(true);
    a.gameObject().SetActive(false);
    StepFrame(0.02);
    EXPECT_EQ(Take(), (Lines{"plain:Update"}));
    a.gameObject().SetActive(true);
    StepFrame(0.02);
    EXPECT_EQ(Take(), (Lines{"a:Fixed", "a:Update", "plain:Update"}));

    engine().CreateObject("b").AddComponent<Stepper>(lines, "b", true);
    engine().Destroy(a.gameObject());
    StepFrame(0.02);
    EXPECT_EQ(Take(), (Lines{"plain:Update", "b:Start", "b:Update"})) << "none after Destroy was called";
    StepFrame(0.02);
    // The fixed pass finishes before the first Update, so b's FixedUpdate comes ahead of the older
    // object's Update.
    EXPECT_EQ(Take(), (Lines{"b:Fixed", "plain:Update", "b:Update"}));
}

}  // namespace
}  // namespace Zorvik::Platform
