#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// The shipper panel, as a served dish calls it; found through the
// ServiceLocator, skipped while none is registered.
class CustomerOrder : public Zorvik::Platform::Component {
public:
    virtual void CompleteMeal(int mealKind) = 0;
};

}  // namespace Emberlane
