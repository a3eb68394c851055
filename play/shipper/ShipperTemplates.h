#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The shipper's template: its own canvas over the HUD with the arrival
// notice and the panel (figure, three order slots, time bar and time).
class ShipperTemplates {
public:
    static constexpr const char* kShipper = "Shipper";
    static constexpr int kSortingOrder = 11;
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
