/*
 * Scales a background once from the screen size and reduces width and height pairs to lowest
 * terms.
 */
#include "core/components/ScaleBG.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/Transform.h"
#include "platform/input/Input.h"

namespace Emberlane {

using namespace Zorvik::Platform;

void ScaleBG::Start() {
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (!(ReferenceWidth > 0) || !(ReferenceHeight > 0)) {
        Log::Warning("ScaleBG on '" + Name() + "' has reference size " + std::to_string(ReferenceWidth) + " x " +
                     std::to_string(ReferenceHeight) + "; its scale is left unchanged");
        return;
    }
    const Vec2 screen = engine().Service<Input>().ScreenSize();
    // A 1080 x 2400 screen gives 1 - 1 + 1.25 = 1.25.
    const float s = std::max(1.f - screen.x / ReferenceWidth + screen.y / ReferenceHeight, 1.f);
    transform().SetLocalScale({s, s, 1});
}

int ScaleBG::GCD(int a, int b) {
    // Widened first, since the magnitude of INT_MIN does not fit an int.
    unsigned x = static_cast<unsigned>(std::abs(static_cast<long long>(a)));
    unsigned y = static_cast<unsigned>(std::abs(static_cast<long long>(b)));
    while (y != 0) {
        const unsigned r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int>(x);
}

std::pair<int, int> ScaleBG::GetSimplifiedRatio(int w, int h) {
    const int g = GCD(w, h);
    // GCD is 0 for (0, 0), which must not divide.
    if (g <= 0) return {w, h};
    return {w / g, h / g};
}

}  // namespace Emberlane
