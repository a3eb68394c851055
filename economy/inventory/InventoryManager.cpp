/*
 * Keeps the loaded item kinds by id and, beside them, a list of those currently held. Both share
 * the same item objects, so a quantity lives in one place only. Loading fills the kinds first,
 * then restores quantities from the saved record and rebuilds the list. Adding, removing and using
 * go through the item itself, then adjust the list and the used capacity, publish and save. The
 * static calls work on one registered inventory and answer false without it.
 */
#include "economy/inventory/InventoryManager.h"

#include <algorithm>

#include "core/sdk/ZKit.h"
#include "economy/StoredRecord.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/assets/AssetLoader.h"
#include "platform/object/Object.h"

namespace Zorvik::Features::Inventory {

using Platform::Log;
using Platform::TextFormat;

namespace {
Platform::Handle<InventoryManager> g_instance;
// These reasons end up in the change records the items publish.
constexpr const char* kAddReason = "add_item";
constexpr const char* kRemoveReason = "remove_item";
constexpr const char* kUseReason = "use_item";
}  // namespace

InventoryManager* InventoryManager::Instance() { return g_instance.Get(); }

void InventoryManager::Awake() { engine().DontDestroyOnLoad(gameObject()); }

void InventoryManager::OnDestroy() {
    // Another inventory being destroyed must not unregister the current one.
    if (g_instance.Get() == this) g_instance.Reset();
}

void InventoryManager::Setup() {
    // The first inventory set up stays registered; a later one still loads its own items.
    if (!g_instance) g_instance = Platform::Handle<InventoryManager>(this);
    StartRoutine(LoadAllItems());
}

// Creates the inventory object if none is registered. The load is started on every call and
// finishes later, so items may not be there on return.
void InventoryManager::Initialize() {
    if (!g_instance) {
        auto& go = Platform::Engine::Current().CreateObject("InventoryManager");
        g_instance = Platform::Handle<InventoryManager>(go.AddComponent<InventoryManager>());
    }
    g_instance->StartRoutine(g_instance->LoadAllItems());
}

Platform::Routine InventoryManager::LoadAllItems() {
    auto load = engine().Service<Platform::AssetLoader>().LoadAssetsByLabel(kItemLabel);
    co_await load;
    if (load->Succeeded()) {
        for (auto& item : load->ResultsOf<GameItem>()) {
            const std::string id = item->ItemId();
            auto found = itemLookup_.find(id);
            if (found != itemLookup_.end()) {
                // The same object turns up again when the load runs twice; that is no conflict and
                // it keeps its quantity. Only a different object with the same id is reported.
                if (found->second != item)
                    Log::Warning("Item definition \"" + item->Key() + "\" repeats the id \"" + id +
                                 "\"; the first one loaded is kept");
                continue;
            }
            itemLookup_.emplace(id, item);
            item->Initialize();
        }
        Log::Info(TextFormat::Format("Loaded {0} item definitions", static_cast<int>(itemLookup_.size())));
    } else {
        Log::Error("Failed to load the item definitions: " + load->Error());
    }
    // Also set after a failed load: it tells that loading has ended, not that there are items.
    itemsLoaded_ = true;
    // Needs the filled lookup, because entries with unknown ids are skipped. The subscription
    // follows it, so this load's own subscription cannot trigger a reload before the kinds are
    // known.
    LoadInventory();
    syncReload_ = ZKit::SaveLoad::OnChangedBySync().Subscribe([this](const SaveHandlers::SavedKeys& keys) {
        if (keys.contains(kSaveKey)) ReloadInventory();
    });
}

// Without the reset, a kind missing from the new record would keep its old quantity: 5 held here
// and no entry there must end at the default, not at 5.
void InventoryManager::ReloadInventory() {
    // As a start: every kind at its default, then the record.
    for (auto& [id, item] : itemLookup_) item->Initialize();
    activeItems_.clear();
    usedCapacity_ = 0;
    LoadInventory();
    onInventoryChanged_.OnNext();
}

// The pointer leads into the list, so do not use it after Hold or Release.
InventoryManager::Held* InventoryManager::FindHeld(std::string_view itemId) {
    for (auto& held : activeItems_)
        if (held.item->ItemId() == itemId) return &held;
    return nullptr;
}

// The capacity is kept with the entry so that Release gives back exactly what was taken.
// Recomputing it then would give 0 for an item that does not stack, as its quantity is already 0.
void InventoryManager::Hold(const std::shared_ptr<GameItem>& item) {
    const int capacity = CalculateItemCapacity(*item);
    activeItems_.push_back({item, capacity});
    usedCapacity_ += capacity;
}

void InventoryManager::Release(std::string_view itemId) {
    auto it = std::find_if(activeItems_.begin(), activeItems_.end(),
                           [itemId](const Held& h) { return h.item->ItemId() == itemId; });
    if (it == activeItems_.end()) return;
    usedCapacity_ -= it->capacity;
    activeItems_.erase(it);
}

bool InventoryManager::AddItem(const std::string& itemId, int quantity) {
    if (quantity <= 0) return false;
    // Tested before the lookup, so a full inventory also refuses more of a kind it already holds.
    if (limitedCapacity && usedCapacity_ >= defaultCapacity) {
        Log::Warning("Cannot add item - inventory is full");
        return false;
    }
    auto item = GetItemDefinitionById(itemId);
    if (!item) {
        Log::Error("Unknown item ID: " + itemId);
        return false;
    }
    const bool held = FindHeld(itemId) != nullptr;
    if (!item->AddItem(quantity, kAddReason)) {
        // A refused add may still have run OnItemReaddedToInventory, where a derived item can
        // change its own state, so the record is written here too.
        SaveInventory();
        return false;
    }
    // Must come after the add: the capacity of an item that does not stack is its quantity, which
    // is 0 before and 1 after.
    if (!held) Hold(item);
    onItemAdded_.OnNext(item);
    onInventoryChanged_.OnNext();
    SaveInventory();
    return true;
}

// Uses only the id, so a clone stands for the loaded item it was made from.
bool InventoryManager::AddItem(const GameItem& item, int quantity) {
    auto* inventory = Instance();
    return inventory && inventory->AddItem(item.ItemId(), quantity);
}

// Makes the same tests as AddItem in advance, without changing or logging anything.
bool InventoryManager::CanAddItem(std::string_view itemId, int quantity) const {
    if (quantity <= 0 || (limitedCapacity && usedCapacity_ >= defaultCapacity)) return false;
    auto item = GetItemDefinitionById(itemId);
    return item && item->CanAdd(quantity);
}

bool InventoryManager::CanAddItem(const GameItem& item, int quantity) {
    auto* inventory = Instance();
    return inventory && inventory->CanAddItem(item.ItemId(), quantity);
}

bool InventoryManager::RemoveItem(const std::string& itemId, int quantity) {
    if (quantity <= 0) return false;
    Held* held = FindHeld(itemId);
    if (!held || held->item->Quantity() < quantity) return false;
    // A copy of the pointer, because Release erases the entry that `held` points to while the item
    // is still needed for publishing.
    const auto item = held->item;
    const bool removed = item->RemoveItem(quantity, kRemoveReason);
    if (removed) {
        if (item->Quantity() <= 0) Release(itemId);
        onItemRemoved_.OnNext(item);
        onInventoryChanged_.OnNext();
    }
    SaveInventory();
    return removed;
}

// A quantity of 0 or less is left to the item's own UseItem to refuse.
bool InventoryManager::UseItem(const std::string& itemId, int quantity) {
    Held* held = FindHeld(itemId);
    if (!held || quantity > held->item->Quantity()) return false;
    const auto item = held->item;
    const bool used = item->UseItem(quantity, kUseReason);
    if (used && item->Quantity() <= 0) Release(itemId);
    onInventoryChanged_.OnNext();
    // A used item must not come back after a restart.
    if (used) SaveInventory();
    return used;
}

// Finds held items only; GetItemDefinitionById also finds kinds of which there are none.
std::shared_ptr<GameItem> InventoryManager::GetItemById(std::string_view itemId) const {
    for (const auto& held : activeItems_)
        if (held.item->ItemId() == itemId && held.item->Quantity() > 0) return held.item;
    return nullptr;
}

std::shared_ptr<GameItem> InventoryManager::GetItemDefinitionById(std::string_view itemId) const {
    auto it = itemLookup_.find(itemId);
    return it == itemLookup_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<GameItem>> InventoryManager::GetAllItems() const {
    std::vector<std::shared_ptr<GameItem>> out;
    for (const auto& held : activeItems_)
        if (held.item->Quantity() > 0) out.push_back(held.item);
    return out;
}

bool InventoryManager::HasItem(std::string_view itemId, int quantity) {
    auto* inventory = Instance();
    if (!inventory) return false;
    auto item = inventory->GetItemById(itemId);
    // Asking for 0 units is still false when the item is not held.
    return item && item->Quantity() >= quantity;
}

bool InventoryManager::HasItem(const GameItem& item) {
    auto* inventory = Instance();
    return inventory && inventory->GetItemById(item.ItemId()) != nullptr;
}

std::vector<std::shared_ptr<LimitTimeItem>> InventoryManager::GetLimitTimeItems() const {
    std::vector<std::shared_ptr<LimitTimeItem>> out;
    for (auto& item : GetItemsByType<LimitTimeItem>())
        if (!item->HasExpired()) out.push_back(std::move(item));
    return out;
}

// A stack takes one place whatever its size: 50 units of one stackable kind and one item that does
// not stack use 2.
int InventoryManager::CalculateItemCapacity(const GameItem& item) { return item.IsStackable() ? 1 : item.Quantity(); }

void InventoryManager::SaveInventory() {
    StoredRecord::Json record = StoredRecord::Json::object();
    for (const auto& held : activeItems_)
        if (held.item->Quantity() > 0) record[held.item->ItemId()] = held.item->Serialize();
    const std::string text = record.dump(2);
    ZKit::SaveLoad::Save(kSaveKey, text);
    Log::Info("Saved inventory : " + text);
}

void InventoryManager::LoadInventory() {
    const std::string text = ZKit::SaveLoad::Load(kSaveKey, std::string());
    // With nothing stored, or with text that cannot be parsed, the held list and the quantities
    // stay as they are; the list is cleared only once a record has been read.
    if (text.empty()) return;
    const auto record = StoredRecord::ParseObject(text);
    if (!record) {
        Log::Warning(std::string("Stored \"") + kSaveKey + "\" is not a JSON object; nothing is restored from it: " +
                     text);
        return;
    }
    activeItems_.clear();
    usedCapacity_ = 0;
    for (const auto& [id, value] : record->items()) {
        auto item = GetItemDefinitionById(id);
        if (!item) continue;
        if (!value.is_string()) {
            Log::Warning("Stored inventory entry \"" + id + "\" is not an item record; it is not restored");
            continue;
        }
        if (!item->Deserialize(value.get<std::string>())) continue;
        // Checked after Deserialize, so that the test sees the restored state. An expired item is
        // not put on the held list.
        if (auto limit = std::dynamic_pointer_cast<LimitTimeItem>(item); limit && limit->CheckIfExpired()) {
            Log::Info("LimitTimeItem " + id + " has expired and was removed");
            continue;
        }
        // Hold follows Deserialize because it reads the quantity, and the FindHeld test keeps one
        // item from being counted twice.
        if (item->Quantity() > 0 && !FindHeld(id)) Hold(item);
    }
    onInventoryChanged_.OnNext();
    Log::Info(TextFormat::Format("Loaded inventory with {0} active items", static_cast<int>(activeItems_.size())));
}

void InventoryManager::ClearInventory() {
    // Only the list and the used capacity are emptied here; the item objects and the stored record
    // are not touched.
    activeItems_.clear();
    usedCapacity_ = 0;
    onInventoryChanged_.OnNext();
}

}  // namespace Zorvik::Features::Inventory
