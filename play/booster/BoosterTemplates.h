#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The booster bar (four buttons with their badges, the time-freeze overlay
// and the hint hands) and the booster purchase popup.
class BoosterTemplates {
public:
    static constexpr const char* kBoosterBar = "BoosterBar";
    static constexpr const char* kBuyBoosterPopup = "BuyBoosterPopup";
    static constexpr int kBarSortingOrder = 12;
    static constexpr float kButtonSize = 124;  // canvas units
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
