// The saved inventory record: loaded over the shipped item kinds, saved,
// and loaded again, which must give the same held items.
#include "economy/inventory/InventoryManager.h"
#include "fuzz/support/FuzzEconomy.h"

using namespace Zorvik;
using Features::Inventory::InventoryManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzEconomy economy("inventory");
    InventoryManager& inventory = economy.Inventory();
    inventory.ClearInventory();
    economy.Store(InventoryManager::kSaveKey, Fuzzing::Text(data, size));
    inventory.LoadInventory();
    const auto held = economy.Held();
    inventory.SaveInventory();
    inventory.LoadInventory();
    Fuzzing::Check(economy.Held() == held, "the inventory reads back what it saved");
    return 0;
}
