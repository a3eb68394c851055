#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik {

// Registers what the economy brings to an engine: the currency and item
// asset types, the "GameCurrencyManager" and "InventoryManager" templates,
// and their boot slots (the registry takes the preloaded currencies, the
// inventory loads the item kinds).
class EconomyInstaller {
public:
    static void Install(Platform::Engine& engine);
};

}  // namespace Zorvik
