#pragma once

#include <string>

#include "platform/object/Object.h"
#include "play/booster/BoosterUI.h"

namespace Emberlane {

// Stops the level clock and the shipper's countdown for TimeFreeze seconds
// under the frozen-clock overlay; at the end the low-time effect shows again
// when 30 s or less are left.
class TimeFreezeBooster final : public BoosterUI {
public:
    static constexpr float kLowTime = 30;

    int TimeFreeze = 30;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> freezeUI;
    std::string audioEffect = "freeze";

    BoosterType GetTypeBooster() const override { return BoosterType::TimeFreeze; }
    bool CanTrigger() const override { return true; }
    bool OnTrigger() override;
    void OnClick() override;
};

}  // namespace Emberlane
