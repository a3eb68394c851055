/*
 * Turns tween progress into eased progress with a closed formula per ease. Evaluate() is the way
 * in: it answers both ends itself and passes only values strictly between 0 and 1 to Curve(), so
 * the formulas need not be exact at the ends. The bounce eases share OutBounce(), mirrored for the
 * In form and joined in halves for InOut. EaseName() is a separate lookup.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/base/Math.h"

namespace Zorvik::Platform {
namespace {

constexpr float kHalfPi = kPi / 2;
// Sets how far the Back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Turns the sine's argument into radians: with 10 * t inside, one swing takes 0.3 of the duration.
constexpr float kElastic = 2 * kPi / 3;
// With 20 * t inside, one swing takes 4.5 / 20 = 0.225 of the duration.
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }
float Fourth(float x) { return Square(Square(x)); }

// Four parabolas that meet at height 1, their low points at 0, 0.75, 0.9375 and 0.984375. As n
// equals d squared, the first reaches 1 exactly at t = 1 / d; at 2 / d the second gives 0.25 +
// 0.75 = 1. Changing one constant alone opens a jump between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The closed forms, in float: callers work in float and libm's float
// functions are several times faster.
float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        // The Out forms are the In forms turned round, 1 - in(1 - t).
        case Ease::OutQuad: return 1 - Square(1 - t);
        // Each half is the In curve at half size, the second one turned round: t = 0.25 gives
        // 0.125 and t = 0.75 gives 0.875. Both halves meet at 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - Square(-2 * t + 2) / 2;
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1 - Cube(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - Cube(-2 * t + 2) / 2;
        case Ease::InQuart: return Fourth(t);
        case Ease::OutQuart: return 1 - Fourth(1 - t);
        case Ease::InOutQuart: return t < 0.5f ? 8 * Fourth(t) : 1 - Fourth(-2 * t + 2) / 2;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InBack: return (kBack + 1) * Cube(t) - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * Cube(t - 1) + kBack * Square(t - 1);
        case Ease::InOutBack:
            return t < 0.5f ? Square(2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                            : (Square(2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1 on a peak of
        // the swing.
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        // The offset 11.125 puts the sine at -1 at t = 0.5, where both halves give 0.5 and join
        // without a jump.
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace

// The first test is written as !(t > 0) so that NaN gives 0 too and never reaches the formulas.
float Evaluate(Ease ease, float t) {
    // The closed forms miss the ends by rounding (and Expo by 2^-10), so the
    // ends are pinned.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

// The views point at string literals, so they stay valid for the whole run; a value outside the
// enum gives "?".
std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

}  // namespace Zorvik::Platform
