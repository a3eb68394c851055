#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"

namespace Emberlane {

// The rate popup: "Rate" asks the store-review prompt for a review; either
// button closes it.
class RatePopup final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::Button> rateButton;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> laterButton;

protected:
    void Awake() override;
};

}  // namespace Emberlane
