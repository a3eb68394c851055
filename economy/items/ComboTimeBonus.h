#pragma once

#include <memory>

#include "economy/items/TimeBonusItem.h"

namespace Emberlane {

// A longer combo window.
class ComboTimeBonus final : public TimeBonusItem {
protected:
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<ComboTimeBonus>(); }
};

}  // namespace Emberlane
