#pragma once

#include <memory>

#include "economy/items/TimeBonusItem.h"

namespace Emberlane {

// More level time; the level clock reads the held item of id "GameTimeBonus".
class GameTimeBonus final : public TimeBonusItem {
protected:
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<GameTimeBonus>(); }
};

}  // namespace Emberlane
