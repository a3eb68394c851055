/*
 * Hands out a number of one inventory item and carries that pair to and from a JSON record.
 * Granting, the CanReward test and the refusal text all rest on InventoryManager, while the record
 * holds just the item's id and the amount. Deserialize turns the id back into a loaded definition,
 * so the inventory must exist by then.
 */
#include "economy/rewards/GameItemReward.h"

#include "economy/inventory/InventoryManager.h"
#include "economy/inventory/ItemDisplayName.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::Rewards {

using Inventory::InventoryManager;

GameItemReward::GameItemReward(std::shared_ptr<Inventory::GameItem> item, int a) : gameItem(std::move(item)), amount(a) {}

std::shared_ptr<Platform::Sprite> GameItemReward::Icon() const { return gameItem ? gameItem->Icon() : nullptr; }

std::string GameItemReward::Description() const {
    return Platform::TextFormat::Format("{0} x {1}", gameItem ? gameItem->ItemId() : std::string(), amount);
}

bool GameItemReward::Reward(std::function<void(int)> onRewarded) {
    if (!gameItem) {
        Platform::Log::Warning("Item reward of " + std::to_string(amount) + " has no item; nothing granted");
        return false;
    }
    // The inventory's answer settles the outcome: on false the callback isn't reached, so
    // onRewarded running means the items went in.
    if (!InventoryManager::AddItem(*gameItem, amount)) {
        Platform::Log::Warning("Item reward of " + std::to_string(amount) + " " + gameItem->ItemId() +
                               " was not taken by the inventory; nothing granted");
        return false;
    }
    if (onRewarded) onRewarded(amount);
    return true;
}

bool GameItemReward::CanReward() const { return gameItem && InventoryManager::CanAddItem(*gameItem, amount); }

std::string GameItemReward::RefusalMessage() const {
    // Only a want of room is the player's to mend; a bad amount or an item
    // the inventory never loaded is the data's fault, and only logged.
    auto* inventory = InventoryManager::Instance();
    // Tested from left to right, so gameItem and inventory are known to be non-null before they
    // are used. CanReward comes last: with the item and amount already found sound, its refusal is
    // taken as a want of room.
    if (!gameItem || amount <= 0 || !inventory || !inventory->GetItemDefinitionById(gameItem->ItemId()) || CanReward())
        return {};
    return "You can't hold more " + Inventory::ItemDisplayName::Of(gameItem->ItemId());
}

std::string GameItemReward::Serialize() const {
    return GameItemRewardData{gameItem ? gameItem->ItemId() : std::string(), amount}.ToJson();
}

void GameItemReward::Deserialize(const std::string& data) {
    auto record = GameItemRewardData::FromJson(data);
    if (!record) return;
    // Kept even when the item can't be resolved below.
    amount = record->amount;
    auto* inventory = InventoryManager::Instance();
    if (!inventory) {
        Platform::Log::Error("InventoryManager.Instance is null during GameItemReward deserialization");
        return;
    }
    // Replaces any earlier item, with null for an unknown id; Reward and CanReward then both
    // refuse.
    gameItem = inventory->GetItemDefinitionById(record->gameItemId);
    if (!gameItem) Platform::Log::Error("Failed to find GameItem with ID: " + record->gameItemId);
}

}  // namespace Zorvik::Features::Rewards
