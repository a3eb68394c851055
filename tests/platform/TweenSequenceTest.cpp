/*
 * Tests sequences, which place tweens, callbacks, gaps and other sequences on one timeline and
 * play them as a single tween. The fixture owns one object whose position is animated, and a log
 * of names that completion handlers and callbacks append to. Tests advance the engine by fixed
 * steps and compare positions and the log with times worked out by hand. The larger timeline is
 * reused to show that small steps, one long step and an early completion all give the same events
 * and end position. Others cover loops, delays, killing, refused additions and nesting.
 */
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;
using Lines = std::vector<std::string>;

class TweenSequenceTest : public EngineTest {
protected:
    TweenManager& tweens() { return engine().Service<TweenManager>(); }
    Transform& t = engine().CreateObject("thing").transform();
    float X() const { return t.LocalPosition().x; }

    // A tween of one axis of the local position, 0 to 1.
    TweenHandle Axis(int axis, float duration, const char* name) {
        // A copied pointer keeps the tween's callbacks independent of the fixture object.
        Transform* p = &t;
        return tweens()
            .To([p, axis] { return Component(p->LocalPosition(), axis); },
                [p, axis](float v) {
                    // The position is read afresh on each write, so tweens on the other axes that
                    // overlap in time keep their progress.
                    Vec3 pos = p->LocalPosition();
                    (axis == 0 ? pos.x : axis == 1 ? pos.y : pos.z) = v;
                    p->SetLocalPosition(pos);
                },
                1.f, duration, t.gameObject())
            .OnComplete(Note(name));
    }
    std::function<void()> Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    static float Component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

    // A: x over [0, 0.2]; B (joined): y over [0, 0.4]; "cb1" at 0.4; a gap to
    // 0.5; C: x back to 0... is 1 more over [0.5, 0.7]; D (inserted): z over
    // [0.1, 0.3]; "cb2" at 0.25.
    Sequence BuildTimeline() {
        Transform* p = &t;
        // Being relative, {3, 0, 0} is added to the position found when its slot starts. A has
        // brought x to 1 by then, so x runs from 1 to 4, while y and z keep the values they have
        // reached.
        auto toX = tweens()
                       .To([p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, Vec3{3, 0, 0},
                           0.2f, t.gameObject())
                       .SetRelative()
                       .OnComplete(Note("C"));
        // Append starts at the current end, and Join starts together with the last appended tween,
        // here at 0, moving the end to 0.4 because B is longer than A. The inserts use absolute
        // times and lie before the end, so the total stays 0.7.
        return tweens()
            .CreateSequence()
            .Append(Axis(0, 0.2f, "A"))
            .Join(Axis(1, 0.4f, "B"))
            .AppendCallback(Note("cb1"))
            .AppendInterval(0.1f)
            .Append(toX)
            .Insert(0.1f, Axis(2, 0.2f, "D"))
            .InsertCallback(0.25f, Note("cb2"))
            .OnComplete(Note("sequence"));
    }

    Lines events;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimeOrder) {
    auto seq = BuildTimeline();
    EXPECT_FLOAT_EQ(seq.Duration(), 0.7f);
    std::vector<Lines> perFrame;
    std::vector<Vec3> positions;
    for (int i = 0; i < 8; ++i) {
        StepFrame(0.1);
        // Taking the log and leaving it empty gives each frame its own entry.
        perFrame.push_back(std::exchange(events, {}));
        positions.push_back(t.LocalPosition());
    }
    // The third frame covers 0.2 to 0.3, where cb2 at 0.25 comes before D's end at 0.3. At 0.4, B
    // completes before cb1, which was appended after it.
    EXPECT_EQ(perFrame, (std::vector<Lines>{{}, {"A"}, {"cb2", "D"}, {"B", "cb1"}, {}, {}, {"C", "sequence"}, {}}));
    EXPECT_NEAR(positions[0].x, 0.5f, 1e-5);
    EXPECT_NEAR(positions[0].y, 0.25f, 1e-5);
    EXPECT_EQ(positions[0].z, 0.f) << "D waits for its slot";
    EXPECT_NEAR(positions[1].z, 0.5f, 1e-5);
    EXPECT_EQ(positions[4], (Vec3{1, 1, 1})) << "the gap";
    // At 0.6 C is halfway: 1 + 3 / 2 = 2.5.
    EXPECT_NEAR(positions[5].x, 2.5f, 1e-5) << "C starts from where A left x";
    EXPECT_EQ(positions[6], (Vec3{4, 1, 1}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, OneLongStepStillRunsEverythingInTimeOrder) {
    BuildTimeline();
    // The single step passes the whole 0.7 s, so the order has to come from the times on the
    // timeline. D was added after B and cb1 but ends at 0.3, before them.
    StepFrame(5);
    EXPECT_EQ(events, (Lines{"A", "cb2", "D", "B", "cb1", "C", "sequence"}));
    EXPECT_EQ(t.LocalPosition(), (Vec3{4, 1, 1}));
}

TEST_F(TweenSequenceTest, ChildDelayCountsInsideItsSlot) {
    auto seq = tweens()
                   .CreateSequence()
                   .Append(TransformTweens::LocalMove(t, {1, 0, 0}, 0.2f).SetDelay(0.1f))
                   .Append(TransformTweens::LocalMove(t, {3, 0, 0}, 0.2f));
    // The first slot takes 0.1 of delay plus 0.2 of movement, the second 0.2.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    StepFrame(0.1);
    EXPECT_EQ(X(), 0.f);
    StepFrames(2, 0.1);
    EXPECT_FLOAT_EQ(X(), 1.f);
    StepFrame(0.1);
    // At 0.4 the second move is halfway from 1 to 3.
    EXPECT_NEAR(X(), 2.f, 1e-5);
}

TEST_F(TweenSequenceTest, PrependIntervalDelaysEverything) {
    // Although called last, PrependInterval shifts what is already there: the move now runs from
    // 0.2 to 0.4 and is half done after three frames.
    tweens().CreateSequence().Append(TransformTweens::LocalMove(t, {1, 0, 0}, 0.2f)).PrependInterval(0.2f);
    StepFrames(2, 0.1);
    EXPECT_EQ(X(), 0.f);
    StepFrame(0.1);
    EXPECT_NEAR(X(), 0.5f, 1e-5);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackAndEndAtTheStart) {
    int completed = 0;
    tweens()
        .CreateSequence()
        .Append(TransformTweens::LocalMove(t, {1, 0, 0}, 0.2f))
        .Append(TransformTweens::LocalMove(t, {3, 0, 0}, 0.2f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        StepFrame(0.1);
        xs.push_back(X());
    }
    // The first four values play forwards, the rest mirror them back to 0. Completion is reported
    // once, after both passes.
    const float expected[] = {0.5f, 1, 2, 3, 2, 1, 0.5f, 0};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4) << "frame " << i + 1;
    EXPECT_EQ(X(), 0.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenSequenceTest, RestartLoopsJumpBackAndRerunCallbacksEachCycle) {
    int callbacks = 0;
    auto seq = tweens()
                   .CreateSequence()
                   .Append(TransformTweens::LocalMove(t, {1, 0, 0}, 0.2f))
                   .Append(TransformTweens::LocalMove(t, {3, 0, 0}, 0.2f))
                   .AppendCallback([&] { ++callbacks; })
                   .SetLoops(-1);
    StepFrames(4, 0.1);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(callbacks, 1);
    StepFrame(0.1);
    // The new cycle runs from 0 again and not from the 3 where the last one ended, so half of the
    // first move gives 0.5.
    EXPECT_NEAR(X(), 0.5f, 1e-4) << "second cycle from the first start value";
    StepFrames(3, 0.1);
    EXPECT_EQ(callbacks, 2);
    StepFrames(40, 0.1);
    // 48 frames of 0.1 have passed, four to a cycle, which makes 12 cycles.
    EXPECT_EQ(callbacks, 12);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(TweenSequenceTest, RestartLoopsRerunACallbackAtTheStartEachCycle) {
    tweens()
        .CreateSequence()
        .AppendCallback(Note("start"))
        .AppendInterval(0.2f)
        .AppendCallback(Note("middle"))
        .AppendInterval(0.2f)
        .SetLoops(-1);
    // 1.2 s is exactly three cycles of 0.4. The callback at time 0 fires once in each, and
    // reaching the end of the third does not yet fire the fourth.
    StepFrames(12, 0.1);
    EXPECT_EQ(events, (Lines{"start", "middle", "start", "middle", "start", "middle"}));
}

TEST_F(TweenSequenceTest, EaseShapesTheWholeTimeline) {
    tweens().CreateSequence().Append(TransformTweens::LocalMove(t, {1, 0, 0}, 1.f)).SetEase(Ease::InQuad);
    // Half the time eased by InQuad is 0.25 of the timeline, and the child's own linear move turns
    // that into x = 0.25.
    StepFrame(0.5);
    EXPECT_NEAR(X(), 0.25f, 1e-5);
}

TEST_F(TweenSequenceTest, KillingTheSequenceKillsItsChildren) {
    auto child = TransformTweens::LocalMove(t, {1, 0, 0}, 1.f).OnComplete(Note("child"));
    auto seq = tweens().CreateSequence().Append(child).AppendCallback(Note("callback")).OnComplete(Note("sequence"));
    StepFrame(0.5);
    // Killing stops everything where it stands: x stays at 0.5, and no completion handler or later
    // callback runs.
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    StepFrames(20, 0.1);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(events, Lines{});
}

TEST_F(TweenSequenceTest, CompletingTheSequenceFinishesEveryChildInOrder) {
    auto seq = BuildTimeline();
    StepFrame(0.1);
    // Complete jumps to the end from 0.1, yet still runs the outstanding callbacks in time order
    // and leaves the same position as normal play.
    seq.Complete();
    EXPECT_EQ(events, (Lines{"A", "cb2", "D", "B", "cb1", "C", "sequence"}));
    EXPECT_EQ(t.LocalPosition(), (Vec3{4, 1, 1}));
}

TEST_F(TweenSequenceTest, AChildWhoseTargetDiesDropsOutAndTheRestPlays) {
    auto& other = engine().CreateObject("other");
    tweens()
        .CreateSequence()
        .Append(TransformTweens::LocalMove(other.transform(), {1, 0, 0}, 0.2f).OnComplete(Note("other")))
        .Join(TransformTweens::LocalMove(t, {1, 0, 0}, 0.2f))
        .OnComplete(Note("sequence"));
    // The target goes away before the first move has finished. Its handler must stay silent, while
    // the joined move and the sequence still complete.
    engine().Destroy(other);
    StepFrames(3, 0.1);
    EXPECT_EQ(events, Lines{"sequence"});
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenSequenceTest, RefusesTweensThatAlreadyRunAndAdditionsAfterTheStart) {
    // One step makes this tween a running one, so the sequence refuses it and consists of the 1 s
    // interval alone.
    auto running = TransformTweens::LocalMove(t, {1, 0, 0}, 0.4f);
    StepFrame(0.1);
    auto seq = tweens().CreateSequence().Append(running).AppendInterval(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already runs"));
    StepFrame(0.1);
    // Two steps of 0.1 into a 0.4 s move give 0.5; being driven by the sequence as well would have
    // moved it further.
    EXPECT_FLOAT_EQ(X(), 0.5f) << "still runs on its own";

    log.Clear();
    // The frame step above has started the sequence, so this addition is refused and the duration
    // does not change.
    seq.Append(TransformTweens::Scale(t, 2.f, 0.1f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "started"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideItsParent) {
    // The outer timeline places this from 0.1 to 0.3, so its callback, at its own time of 0.2,
    // fires at 0.3. The last move then ends at 0.4.
    auto inner = tweens()
                     .CreateSequence()
                     .Append(TransformTweens::LocalMove(t, {1, 0, 0}, 0.2f))
                     .AppendCallback(Note("inner"));
    tweens()
        .CreateSequence()
        .AppendInterval(0.1f)
        .Append(inner)
        .Append(TransformTweens::LocalMove(t, {2, 0, 0}, 0.1f))
        .OnComplete(Note("outer"));
    StepFrames(2, 0.1);
    EXPECT_NEAR(X(), 0.5f, 1e-5);
    StepFrame(0.1);
    EXPECT_EQ(events, Lines{"inner"});
    StepFrame(0.1);
    EXPECT_EQ(X(), 2.f);
    EXPECT_EQ(events, (Lines{"inner", "outer"}));
}

}  // namespace
}  // namespace Zorvik::Platform
