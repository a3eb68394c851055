#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// The hint hands, as level play calls them; found through the
// ServiceLocator, skipped while none is registered.
class HintHandManager : public Zorvik::Platform::Component {
public:
    virtual void HideHint() = 0;
    // No three of a kind stand on the open grills.
    virtual void ShowHintNoMove() = 0;
    // The level clock is low: the hand points at the time-freeze booster.
    virtual void ShowHintFreezeBooster() = 0;
};

}  // namespace Emberlane
