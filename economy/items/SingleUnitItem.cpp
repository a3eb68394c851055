#include "economy/items/SingleUnitItem.h"

namespace Emberlane {

void SingleUnitItem::Initialize() {
    GameItem::Initialize();
    isStackable = false;
    maxStackSize = 1;
}

}  // namespace Emberlane
