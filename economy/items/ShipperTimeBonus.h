#pragma once

#include <memory>

#include "economy/items/TimeBonusItem.h"

namespace Emberlane {

// More time for each shipper order; read as the held item of id "ShipperTimeBonus".
class ShipperTimeBonus final : public TimeBonusItem {
protected:
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<ShipperTimeBonus>(); }
};

}  // namespace Emberlane
