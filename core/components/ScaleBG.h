#pragma once

#include <utility>

#include "platform/object/Component.h"

namespace Emberlane {

// Scales a background up on its first frame so that screens taller than the
// reference shape stay covered: s = max(1 - W / ReferenceWidth + H /
// ReferenceHeight, 1) for a W x H screen, applied as (s, s, 1). Computed
// once. A reference side of 0 or less leaves the scale as it is.
class ScaleBG : public Zorvik::Platform::Component {
public:
    float ReferenceWidth = 1080;
    float ReferenceHeight = 1920;

    // (w / g, h / g) with g = GCD(w, h); (0, 0) stays (0, 0).
    static std::pair<int, int> GetSimplifiedRatio(int w, int h);
    // Euclid's algorithm on the magnitudes.
    static int GCD(int a, int b);

protected:
    void Start() override;
};

}  // namespace Emberlane
