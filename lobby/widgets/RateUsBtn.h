#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// Asks the store-review prompt for a rating at once, without its own
// confirmation step; bound to a button.
class RateUsBtn final : public Zorvik::Platform::Component {
public:
    void RateUs();
};

}  // namespace Emberlane
