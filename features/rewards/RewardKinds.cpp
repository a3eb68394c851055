/*
 * Lets a routine wait until the inventory has loaded its items, which rewards naming an item
 * depend on.
 */
#include "features/rewards/RewardKinds.h"

#include "economy/inventory/InventoryManager.h"

namespace Zorvik::Features::Rewards {

Platform::WaitAwaiter RewardKinds::Loaded() {
    return Platform::Wait::Until([] {
        // Looked up afresh at each check; without an inventory the wait ends instead of lasting
        // forever.
        auto* inventory = Inventory::InventoryManager::Instance();
        return !inventory || inventory->ItemsLoaded();
    });
}

}  // namespace Zorvik::Features::Rewards
