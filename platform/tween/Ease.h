#pragma once

#include <string_view>

namespace Zorvik::Platform {

// Easing curves for tweens, with the usual shapes. Back uses an overshoot of
// 1.70158 (times 1.525 for InOutBack); Elastic and Back leave [0, 1] between
// the ends.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kAllEases[] = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

// Eased progress at t; t is clamped to [0, 1]. Every ease gives exactly 0 at
// t = 0 and exactly 1 at t = 1.
float Evaluate(Ease ease, float t);

// "OutBack" for Ease::OutBack.
std::string_view EaseName(Ease ease);

}  // namespace Zorvik::Platform
