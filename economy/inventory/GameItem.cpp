/*
 * Changes an item's quantity and tells its listeners. Each successful add or removal sets the
 * quantity first, then publishes the amount, runs the hook and last publishes the full change
 * record. Initialize and Deserialize set the quantity directly, so they reach its subscribers but
 * not the item's streams. Nothing is saved here.
 */
#include "economy/inventory/GameItem.h"

#include <algorithm>

#include "economy/StoredRecord.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::Inventory {

void GameItem::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("itemName", itemName);
    in.Read("itemDescription", itemDescription);
    in.Read("itemIcon", itemIcon);
    in.Read("isStackable", isStackable);
    in.Read("maxStackSize", maxStackSize);
    in.Read("defaultAmount", defaultAmount);
    in.Read("isPersistent", isPersistent);
}

// A clone is not loaded from an asset, so for an item without itemName the id remembered from its
// source comes before the asset name.
std::string GameItem::ItemId() const {
    if (!itemName.empty()) return itemName;
    return cloneId_.empty() ? Name() : cloneId_;
}

// Never negative, so the clamp in ReadQuantity has a valid range even with a negative
// maxStackSize.
int GameItem::Capacity() const { return isStackable ? std::max(0, maxStackSize) : 1; }

void GameItem::Initialize() { SetQuantity(defaultAmount); }

bool GameItem::AddItem(int amount, const std::string& reason) {
    if (amount <= 0) return false;
    // Without stacking, an add of 5 still gives 1 unit, and a further add only runs the readded
    // hook and returns false.
    if (!isStackable) {
        if (Quantity() > 0) {
            OnItemReaddedToInventory();
            return false;
        }
        SetQuantity(1);
        onItemAdded_.OnNext(1);
        OnItemAddedToInventory(1);
        onQuantityChanged_.OnNext({Platform::Handle<GameItem>(this), reason, 1, 1});
        return true;
    }
    // The sum is made in 64 bits so that a large amount cannot overflow. With 995 held, a stack of
    // 999 and 10 to add, `reached` is 999 and `added` is 4; the streams get 4, not 10. At or above
    // the limit nothing changes.
    const std::int64_t reached = std::min<std::int64_t>(std::int64_t{Quantity()} + amount, maxStackSize);
    const int added = static_cast<int>(reached - Quantity());
    if (added <= 0) return false;
    SetQuantity(static_cast<int>(reached));
    onItemAdded_.OnNext(added);
    OnItemAddedToInventory(added);
    onQuantityChanged_.OnNext({Platform::Handle<GameItem>(this), reason, added, Quantity()});
    return true;
}

bool GameItem::CanAdd(int amount) const {
    if (amount <= 0) return false;
    // Room for one unit is enough, whatever the amount, because AddItem adds the part that fits.
    return isStackable ? Quantity() < maxStackSize : Quantity() <= 0;
}

bool GameItem::RemoveItem(int amount, const std::string& reason) {
    // All or nothing: removing 5 of 3 changes nothing, so the quantity cannot fall below 0 here.
    if (amount <= 0 || Quantity() < amount) return false;
    SetQuantity(Quantity() - amount);
    onItemRemoved_.OnNext(amount);
    OnItemRemovedFromInventory(amount);
    onQuantityChanged_.OnNext({Platform::Handle<GameItem>(this), reason, -amount, Quantity()});
    return true;
}

bool GameItem::UseItem(int amount, const std::string& reason) {
    // Apply runs only once the units are gone, after the removal has been published.
    if (!RemoveItem(amount, reason)) return false;
    Apply();
    return true;
}

std::string GameItem::Serialize() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["Quantity"] = Quantity();
    return record.dump();
}

std::optional<int> GameItem::ReadQuantity(const nlohmann::ordered_json& record, const char* kind) const {
    const auto stored = StoredRecord::Integer(record, "Quantity");
    if (!stored) {
        Platform::Log::Warning(std::string(kind) + " \"" + ItemId() +
                               "\": the stored record has no whole \"Quantity\"");
        return std::nullopt;
    }
    // Clamped before narrowing to int: with a stack of 999, a stored 1500 becomes 999 and -3
    // becomes 0, each with a warning.
    const std::int64_t held = std::clamp<std::int64_t>(*stored, 0, Capacity());
    if (held != *stored)
        Platform::Log::Warning(std::string(kind) + " \"" + ItemId() + "\": the stored quantity " +
                               std::to_string(*stored) + " is held to " + std::to_string(held));
    return static_cast<int>(held);
}

bool GameItem::Deserialize(const std::string& data) {
    const auto record = StoredRecord::ParseObject(data);
    if (!record) {
        Platform::Log::Warning("Item \"" + ItemId() + "\": the stored record is not a JSON object: \"" + data + "\"");
        return false;
    }
    const auto quantity = ReadQuantity(*record, "Item");
    if (!quantity) return false;
    // Set only after both checks passed, so a refused record leaves the quantity as it was.
    SetQuantity(*quantity);
    return true;
}

void GameItem::CopyFieldsFrom(const GameItem& from) {
    itemName = from.itemName;
    itemDescription = from.itemDescription;
    itemIcon = from.itemIcon;
    isStackable = from.isStackable;
    maxStackSize = from.maxStackSize;
    defaultAmount = from.defaultAmount;
    isPersistent = from.isPersistent;
    // Taken from ItemId(), so a clone of a clone keeps the first item's id. The live quantity and
    // the subscribers are not copied.
    cloneId_ = from.ItemId();
}

std::shared_ptr<GameItem> GameItem::Clone() const {
    auto copy = NewInstance();
    copy->CopyFieldsFrom(*this);
    // Must follow the copy, since it reads the copied defaultAmount.
    copy->Initialize();
    return copy;
}

// `action` must not be empty; it is called without a test.
Platform::Subscription GameItem::ListenToQuantityChange(std::function<void(int)> action) {
    return quantityRef_.Subscribe([action = std::move(action)](const int& v) { action(v); });
}

// Only the id is passed on, so for a clone the loaded item with that id receives the units.
void GameItem::TestAddItem(int amount) { InventoryManager::AddItem(*this, amount); }

}  // namespace Zorvik::Features::Inventory
