#include "economy/items/TimeBonusItem.h"

#include "platform/assets/AssetReader.h"

namespace Emberlane {

void TimeBonusItem::Read(const Zorvik::Platform::AssetReader& in) {
    SingleUnitItem::Read(in);
    in.Read("bonusTime", bonusTime);
}

void TimeBonusItem::CopyFieldsFrom(const GameItem& from) {
    SingleUnitItem::CopyFieldsFrom(from);
    if (auto* bonus = dynamic_cast<const TimeBonusItem*>(&from)) bonusTime = bonus->bonusTime;
}

}  // namespace Emberlane
