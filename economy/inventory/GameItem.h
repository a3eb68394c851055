#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "economy/inventory/ISerializable.h"
#include "platform/2d/Sprite.h"
#include "platform/object/Object.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/DataAsset.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features::Inventory {

// One kind of item, holding its own live quantity. The inventory loads every
// kind, decides which count as held and when quantities are saved; the item
// only adds, removes and writes out its quantity (record: {"Quantity":n}).
// Inside one change the new quantity reaches its subscribers before the
// item's streams publish.
class GameItem : public Platform::DataAsset, public ISerializable {
public:
    struct ItemAmountChangeData {
        Platform::Handle<GameItem> Item;
        std::string Reason;
        int Delta = 0;  // signed
        int Current = 0;
    };

    // Editor fields.
    std::string itemName;  // the item id; empty: the asset's name
    std::string itemDescription;
    Platform::AssetRef<Platform::Sprite> itemIcon;
    bool isStackable = true;
    int maxStackSize = 999;
    int defaultAmount = 0;
    bool isPersistent = true;

    std::string Serialize() const override;
    // Sets the quantity from "Quantity", held to what the item can hold; a
    // record that is not an object with an integer "Quantity" is refused
    // with a warning.
    bool Deserialize(const std::string& data) override;
    virtual std::string ItemId() const;
    // The quantity becomes defaultAmount.
    virtual void Initialize();
    virtual bool AddItem(int amount, const std::string& reason);
    // Whether AddItem(amount) would add anything now.
    virtual bool CanAdd(int amount) const;
    virtual bool RemoveItem(int amount, const std::string& reason);
    // Removes, then applies; the inventory neither saves nor publishes.
    virtual bool UseItem(int amount, const std::string& reason);
    virtual void OnItemAddedToInventory(int /*amount*/) {}
    virtual void OnItemReaddedToInventory() {}
    virtual void Apply() {}
    virtual void OnItemRemovedFromInventory(int /*amount*/) {}
    // A new item copied from this one, holding defaultAmount.
    std::shared_ptr<GameItem> Clone() const;

    const std::string& ItemName() const { return itemName; }
    const std::string& Description() const { return itemDescription; }
    std::shared_ptr<Platform::Sprite> Icon() const { return itemIcon.Shared(); }
    bool IsStackable() const { return isStackable; }
    int MaxStackSize() const { return maxStackSize; }
    // The most units the item can hold: the stack size, or 1 when not stackable.
    int Capacity() const;
    int Quantity() const { return quantityRef_.Value(); }
    Platform::ReactiveValue<int>& QuantityRef() { return quantityRef_; }

    Platform::Observable<ItemAmountChangeData> OnQuantityChanged() const { return onQuantityChanged_.AsObservable(); }
    Platform::Observable<int> OnItemAdded() const { return onItemAdded_.AsObservable(); }
    Platform::Observable<int> OnItemRemoved() const { return onItemRemoved_.AsObservable(); }

    // The current quantity at once, then every change.
    Platform::Subscription ListenToQuantityChange(std::function<void(int)> action);
    // Adds this item through the inventory.
    void TestAddItem(int amount);

protected:
    void Read(const Platform::AssetReader& in) override;
    void SetQuantity(int q) { quantityRef_.SetValue(q); }
    // The record's quantity, held to Capacity(); nothing (after a warning
    // naming `kind`) when it is missing or not an integer.
    std::optional<int> ReadQuantity(const nlohmann::ordered_json& record, const char* kind) const;

    // Clone: an empty item of the same kind, then the editor fields copied.
    virtual std::shared_ptr<GameItem> NewInstance() const { return std::make_shared<GameItem>(); }
    virtual void CopyFieldsFrom(const GameItem& from);

private:
    std::string cloneId_;  // the id of the item a clone was made from
    Platform::ReactiveValue<int> quantityRef_{0};
    Platform::Subject<ItemAmountChangeData> onQuantityChanged_;
    Platform::Subject<int> onItemAdded_;
    Platform::Subject<int> onItemRemoved_;
};

}  // namespace Zorvik::Features::Inventory
