#pragma once

#include "economy/inventory/GameItem.h"

namespace Emberlane {

// A one-off item: whatever its asset says, it holds at most one unit.
class SingleUnitItem : public Zorvik::Features::Inventory::GameItem {
public:
    void Initialize() override;
};

}  // namespace Emberlane
