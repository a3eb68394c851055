/*
 * Checks whole runs of the transform tweens: plain moves, paths, shakes and punches. The fixture
 * puts the tweened object under a parent, so that world and local values can differ. Record steps
 * a tween to its end and keeps one sample per frame; the tests then look at the shape of that
 * list, such as its bounds, its speed and its last value.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

class TweenTransformTest : public EngineTest {
protected:
    // Seeds Random with a fixed value for each test, so that whatever draws on it gives the same
    // numbers on every run.
    TweenTransformTest() { Random::Seed(7); }

    GameObject& parent = engine().CreateObject("parent");
    GameObject& object = engine().CreateObject("child", &parent.transform());
    // Bound from object, which in turn needs parent, so these three keep this order.
    Transform& t = object.transform();

    // Steps 1/60 s frames until the tween ends (at most `limit`), recording
    // the local vector read by `read` after each frame.
    template <class Read>
    std::vector<Vec3> Record(const TweenHandle& tween, Read read, int limit = 600) {
        std::vector<Vec3> out;
        // The handle is checked before the step, so the frame that ends the tween is recorded too:
        // a 1 s tween gives 60 samples and the last one is its final value.
        for (int i = 0; i < limit && tween.IsActive(); ++i) {
            StepFrame();
            out.push_back(read());
        }
        return out;
    }
};

TEST_F(TweenTransformTest, MoveReachesTheWorldPositionUnderAMovedScaledParent) {
    // The offset, the scale and the quarter turn each set local and world coordinates apart, so
    // writing the target as a local position would miss it. The tolerance takes up the rounding of
    // the conversion.
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalRotation(90);
    auto move = TransformTweens::Move(t, {4, 6, 0}, 0.5f);
    StepSeconds(0.5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_LT(Distance(t.Position(), {4, 6, 0}), 1e-4f);
}

TEST_F(TweenTransformTest, ScaleAndRotateEndOnTheirValues) {
    TransformTweens::Scale(t, 3.f, 0.2f);
    TransformTweens::LocalRotate(t, 270, 0.2f);
    // One number scales all three axes, from 1 to 3, so halfway is 2. The angle blends from 0 to
    // 270 through 135; the shorter way round would pass -45.
    StepFrame(0.1);
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(t.LocalRotation(), 135.f) << "a plain blend of the angle";
    StepFrame(0.1);
    EXPECT_EQ(t.LocalScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(t.LocalRotation(), 270.f);
}

TEST_F(TweenTransformTest, PathGoesThroughEveryWaypointAtAnEvenSpeed) {
    t.SetLocalPosition({0, 0, 0});
    const std::vector<Vec3> points{{4, 0, 0}, {4, 4, 0}, {0, 8, 0}};
    auto path = TransformTweens::Path(t, points, 1.f, TransformTweens::PathSpace::Local);
    auto seen = Record(path, [&] { return t.LocalPosition(); });
    ASSERT_EQ(seen.size(), 60u);
    EXPECT_EQ(seen.back(), points.back()) << "ends exactly on the last waypoint";
    for (Vec3 p : points) {
        float nearest = 1e9f;
        for (Vec3 s : seen) nearest = std::min(nearest, Distance(s, p));
        // The straight lines between the points add up to about 13.7 units, or 0.23 per frame. A
        // waypoint can fall between two samples, so the nearest may be half a step, about 0.11,
        // away.
        EXPECT_LT(nearest, 0.15f) << "passes " << p.x << "," << p.y;
    }
    std::vector<float> steps;
    for (std::size_t i = 1; i < seen.size(); ++i) steps.push_back(Distance(seen[i], seen[i - 1]));
    auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*hi / *lo, 1.15f) << "even speed along the curve";
}

TEST_F(TweenTransformTest, RelativePathStartsFromTheCurrentWorldPosition) {
    parent.transform().SetLocalPosition({5, 5, 0});
    // The waypoints are offsets from the start, not from one another: (5, 5, 0) + (1, 1, 0) = (6,
    // 6, 0).
    auto path = TransformTweens::Path(t, {{1, 0, 0}, {1, 1, 0}}, 0.2f).SetRelative();
    StepSeconds(0.2, 0.1);
    EXPECT_FALSE(path.IsActive());
    EXPECT_LT(Distance(t.Position(), {6, 6, 0}), 1e-5f);
}

TEST_F(TweenTransformTest, ShakesFadeOutStayWithinStrengthAndEndExactlyAtTheStart) {
    struct Case {
        const char* name;
        TweenHandle (*make)(Transform&);
        // A pointer to the getter lets one loop check both position and scale; it is called on t
        // through the .* operator.
        Vec3 (Transform::*read)() const;
        Vec3 start;
    };
    const Case cases[] = {
        {"position", [](Transform& tr) { return TransformTweens::PositionShake(tr, 1.f, {2, 1, 0}, 12, 90); },
         &Transform::LocalPosition, {3, -1, 0}},
        {"scale", [](Transform& tr) { return TransformTweens::ScaleShake(tr, 1.f, {2, 1, 0}, 12, 90); },
         &Transform::LocalScale, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.SetLocalPosition({3, -1, 0});
        auto shake = c.make(t);
        auto seen = Record(shake, [&] { return (t.*c.read)(); });
        ASSERT_EQ(seen.size(), 60u);
        EXPECT_EQ(seen.back(), c.start);
        float early = 0, late = 0;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Vec3 off = seen[i] - c.start;
            // Strength limits each axis by itself, so z with strength 0 must not move at all.
            EXPECT_LE(std::abs(off.x), 2.f + 1e-4f);
            EXPECT_LE(std::abs(off.y), 1.f + 1e-4f);
            EXPECT_EQ(off.z, 0.f);
            // Compares the peak of the first quarter with that of the last. Early also needs a
            // minimum below, or a shake that hardly moves could pass as fading.
            if (i < 15) early = std::max(early, off.Length());
            if (i >= 45) late = std::max(late, off.Length());
        }
        EXPECT_GT(early, 0.8f);
        EXPECT_LT(late, early / 2) << "fades out";
    }
}

TEST_F(TweenTransformTest, PunchSwingsAroundTheStartAndEndsExactlyThere) {
    struct Case {
        float elasticity;
        bool crossesStart;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        t.SetLocalPosition({1, 1, 0});
        auto punch = TransformTweens::PunchPosition(t, {0, 2, 0}, 1.f, 5, c.elasticity);
        auto seen = Record(punch, [&] { return t.LocalPosition(); });
        ASSERT_EQ(seen.size(), 60u);
        EXPECT_EQ(seen.back(), (Vec3{1, 1, 0}));
        EXPECT_GT(seen[2].y, 1.5f) << "first goes the punch's way";
        const float lowest = std::min_element(seen.begin(), seen.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; })->y;
        // With elasticity 1 the swing goes past the start, at most by the full punch: 1 - 2 = -1.
        // With 0 it comes back without going below 1.
        EXPECT_EQ(lowest < 0.9f, c.crossesStart);
        EXPECT_GE(lowest, c.crossesStart ? -1.f : 1.f);
    }
}

TEST_F(TweenTransformTest, PunchScaleEndsOnTheStartScale) {
    t.SetLocalScale({2, 2, 1});
    auto punch = TransformTweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.3f).SetLoops(2, LoopType::Yoyo);
    StepFrame(0.1);
    EXPECT_NE(t.LocalScale(), (Vec3{2, 2, 1}));
    // Two cycles of 0.3 s need 0.6 s. With the 0.1 s before, this makes 0.7 s, so rounding cannot
    // leave the tween unfinished.
    StepSeconds(0.6, 0.1);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 1}));
}

TEST_F(TweenTransformTest, DestroyingTheObjectMidShakeStopsEveryShortcut) {
    auto shake = TransformTweens::PositionShake(t, 1.f);
    auto path = TransformTweens::Path(t, {{1, 1, 0}}, 1.f);
    auto punch = TransformTweens::PunchScale(t, {1, 1, 0}, 1.f);
    StepFrames(5);
    // Destroying the parent takes the child along, and the child's transform is the target of all
    // three tweens.
    engine().Destroy(parent);
    StepFrames(5);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(path.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(engine().Service<TweenManager>().ActiveCount(), 0u);
}

}  // namespace
}  // namespace Zorvik::Platform
