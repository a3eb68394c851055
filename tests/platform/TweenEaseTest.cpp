/*
 * Checks the easing curves as plain functions of time from 0 to 1. All of them must hit both ends
 * exactly and clamp outside the range. Selected curves are compared with known midpoints, and the
 * Out and InOut variants are then tied to their In curves by symmetry. Finally, sampling shows
 * which curves may overshoot.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

namespace Zorvik::Platform {
namespace {

TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // Compared without tolerance, so that a finished tween rests exactly on its end value. A
        // bare exponential such as 2^(10(t - 1)) would give 1/1024 at 0, so that end needs its own
        // handling.
        EXPECT_EQ(Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f) << "clamped below";
        EXPECT_EQ(Evaluate(e, 1.5f), 1.f) << "clamped above";
    }
}

// Reference values of the standard curves halfway through.
TEST(TweenEaseTest, CurvesMatchReferenceValuesAtHalfTime) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // InExpo gives 2^-5 = 0.03125, and InBounce is 1 - 0.765625 = 0.234375. InBack and InElastic
    // are negative because they first pull back below the start.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},  {Ease::InQuad, 0.25f},
        {Ease::InCubic, 0.125f},    {Ease::InQuart, 0.0625f},    {Ease::InExpo, 0.03125f},
        {Ease::InBack, -0.0876975f}, {Ease::InElastic, -0.015625f}, {Ease::InBounce, 0.234375f},
        {Ease::OutBounce, 0.765625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << EaseName(c.ease);
}

// Each Out curve mirrors its In curve, and each InOut is point-symmetric
// about (0.5, 0.5).
TEST(TweenEaseTest, OutMirrorsInAndInOutIsSymmetric) {
    struct Family {
        Ease in, out, inOut;
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(std::string(EaseName(f.in)));
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
            // For the quadratic pair at t = 0.25 both sides are 1 - 0.75 * 0.75 = 0.4375.
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << "t=" << t;
            EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-5f) << "t=" << t;
        }
    }
}

TEST(TweenEaseTest, BackAndElasticLeaveTheUnitRangeOthersDoNot) {
    auto range = [](Ease e) {
        // The bounds start at the curve's end values, so the loop needs only the 199 points
        // between them, and the result is never narrower than 0 to 1.
        float lo = 0, hi = 1;
        for (int i = 1; i < 200; ++i) {
            const float v = Evaluate(e, static_cast<float>(i) / 200.f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(range(Ease::OutBack).second, 1.05f);
    EXPECT_LT(range(Ease::InBack).first, -0.05f);
    EXPECT_GT(range(Ease::OutElastic).second, 1.05f);
    // There is no tolerance below: a rounding error that pushes a sample past 0 or 1 fails the
    // test.
    for (Ease e : {Ease::InOutSine, Ease::OutQuart, Ease::InOutExpo, Ease::OutBounce, Ease::InOutBounce}) {
        auto [lo, hi] = range(e);
        EXPECT_GE(lo, 0.f) << EaseName(e);
        EXPECT_LE(hi, 1.f) << EaseName(e);
    }
}

}  // namespace
}  // namespace Zorvik::Platform
