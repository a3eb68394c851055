#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/GameItem.h"
#include "economy/inventory/LimitTimeItem.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features::Inventory {

// The player's inventory: loads every item kind of the label "game_item",
// keeps them by id, restores the saved quantities from "inventory_items"
// and keeps the held items in the order they were first acquired or
// restored. Adds, removes and uses save the whole inventory at once; a
// synchronisation that changes the saved record restores from it again.
//
// Saved record: a JSON object indented by two spaces, one member per held
// item with a quantity above 0, in held order, named by the item id, whose
// value is the item's own record text as a JSON string.
class InventoryManager final : public Platform::Component {
public:
    static constexpr const char* kItemLabel = "game_item";
    static constexpr const char* kSaveKey = "inventory_items";

    // Template fields.
    int defaultCapacity = 100;
    bool limitedCapacity = false;

    static InventoryManager* Instance();
    // Becomes the instance when none is alive and starts loading the item
    // kinds; until they are in, no id is known.
    void Setup();
    // Makes an "InventoryManager" object when there is no instance, then
    // loads on the instance.
    static void Initialize();
    // Whether the item kinds' load has ended (succeeded or not).
    bool ItemsLoaded() const { return itemsLoaded_; }

    bool AddItem(const std::string& itemId, int quantity);
    static bool AddItem(const GameItem& item, int quantity);
    // Whether AddItem would take any of them now (a known id, room in the
    // inventory and in the item), changing nothing.
    bool CanAddItem(std::string_view itemId, int quantity) const;
    static bool CanAddItem(const GameItem& item, int quantity);
    void TestAddItem(const GameItem& item, int quantity) { AddItem(item, quantity); }
    bool RemoveItem(const std::string& itemId, int quantity);
    bool UseItem(const std::string& itemId, int quantity);

    // The held item of that id with a quantity above 0, or null.
    std::shared_ptr<GameItem> GetItemById(std::string_view itemId) const;
    // The loaded kind of that id, held or not, or null.
    std::shared_ptr<GameItem> GetItemDefinitionById(std::string_view itemId) const;
    // The held items with a quantity above 0, in held order.
    std::vector<std::shared_ptr<GameItem>> GetAllItems() const;
    template <class T>
    std::shared_ptr<T> GetItemByType() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsByType() const;
    static bool HasItem(std::string_view itemId, int quantity);
    static bool HasItem(const GameItem& item);
    // The held items of kind T; true when one of them holds 1 or more.
    template <class T>
    static bool HasItemType(std::vector<std::shared_ptr<T>>& items);
    std::vector<std::shared_ptr<LimitTimeItem>> GetLimitTimeItems() const;
    // 1 for a stackable item, else its quantity.
    static int CalculateItemCapacity(const GameItem& item);

    void SaveInventory();
    void LoadInventory();
    // Empties the held list; quantities stay and nothing is saved.
    void ClearInventory();

    int UsedCapacity() const { return usedCapacity_; }
    int Capacity() const { return limitedCapacity ? defaultCapacity : INT_MAX; }
    bool IsFull() const { return usedCapacity_ >= Capacity(); }

    Platform::Observable<Platform::Unit> OnInventoryChanged() const { return onInventoryChanged_.AsObservable(); }
    Platform::Observable<std::shared_ptr<GameItem>> OnItemAdded() const { return onItemAdded_.AsObservable(); }
    Platform::Observable<std::shared_ptr<GameItem>> OnItemRemoved() const { return onItemRemoved_.AsObservable(); }
    Platform::Observable<std::shared_ptr<GameItem>> OnItemEquipped() const { return onItemEquipped_.AsObservable(); }
    Platform::Observable<std::shared_ptr<GameItem>> OnItemUnequipped() const {
        return onItemUnequipped_.AsObservable();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Held {
        std::shared_ptr<GameItem> item;
        int capacity;  // counted when it joined the list
    };

    Platform::Routine LoadAllItems();
    // The saved record read again, as at start-up, after a synchronisation
    // brought in another device's.
    void ReloadInventory();
    Held* FindHeld(std::string_view itemId);
    void Hold(const std::shared_ptr<GameItem>& item);
    void Release(std::string_view itemId);

    std::vector<Held> activeItems_;
    std::map<std::string, std::shared_ptr<GameItem>, std::less<>> itemLookup_;
    int usedCapacity_ = 0;
    bool itemsLoaded_ = false;
    Platform::Subject<Platform::Unit> onInventoryChanged_;
    Platform::Subject<std::shared_ptr<GameItem>> onItemAdded_;
    Platform::Subject<std::shared_ptr<GameItem>> onItemRemoved_;
    Platform::Subject<std::shared_ptr<GameItem>> onItemEquipped_;
    Platform::Subject<std::shared_ptr<GameItem>> onItemUnequipped_;
    Platform::Subscription syncReload_;  // the record read again after a synchronisation changed it
};

template <class T>
std::shared_ptr<T> InventoryManager::GetItemByType() const {
    for (const auto& held : activeItems_)
        if (held.item->Quantity() > 0)
            if (auto t = std::dynamic_pointer_cast<T>(held.item)) return t;
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> InventoryManager::GetItemsByType() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& held : activeItems_)
        if (held.item->Quantity() > 0)
            if (auto t = std::dynamic_pointer_cast<T>(held.item)) out.push_back(std::move(t));
    return out;
}

template <class T>
bool InventoryManager::HasItemType(std::vector<std::shared_ptr<T>>& items) {
    items.clear();
    auto* inventory = Instance();
    if (!inventory) return false;
    items = inventory->GetItemsByType<T>();
    for (const auto& item : items)
        if (item->Quantity() >= 1) return true;
    return false;
}

}  // namespace Zorvik::Features::Inventory
