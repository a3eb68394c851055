#pragma once

#include <string>

#include "play/booster/BoosterUI.h"

namespace Emberlane {

// Melts every ice layer of the pieces on the grills, open or locked, and
// checks those grills for a dish; frozen plate positions keep their ice.
class DefrostBooster final : public BoosterUI {
public:
    std::string hammaerGO;  // template key of the effect on each thawed piece
    std::string audioEffect = "whoosh";

    BoosterType GetTypeBooster() const override { return BoosterType::Defrost; }
    bool CanTrigger() const override;
    bool OnTrigger() override;
};

}  // namespace Emberlane
