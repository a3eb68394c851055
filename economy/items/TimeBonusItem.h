#pragma once

#include "economy/items/SingleUnitItem.h"

namespace Emberlane {

// A one-off item that adds `bonusTime` seconds to a clock of the level.
class TimeBonusItem : public SingleUnitItem {
public:
    // Editor field.
    float bonusTime = 0;

    float BonusTime() const { return bonusTime; }

protected:
    void Read(const Zorvik::Platform::AssetReader& in) override;
    void CopyFieldsFrom(const GameItem& from) override;
};

}  // namespace Emberlane
