#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "economy/EconomyInstaller.h"
#include "economy/inventory/InventoryManager.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Fuzzing {

// The economy over the shipped content, as the boot installs it, with the
// engine's stored preferences (in memory) behind ZKit::SaveLoad.
class FuzzEconomy {
public:
    explicit FuzzEconomy(const std::string& name) : game_(name) {
        auto& e = game_.engine();
        e.Service<ZKitRuntime>().saveHandler = std::make_unique<SaveHandlers::PlayerPrefSaveHandler>();
        EconomyInstaller::Install(e);
    }

    FuzzGame& game() { return game_; }
    Platform::Engine& engine() { return game_.engine(); }
    // What the store holds under `key`, as a saved record.
    void Store(const std::string& key, std::string text) { engine().Prefs().SetString(key, std::move(text)); }

    // The inventory with the shipped item kinds loaded, made on first use.
    Features::Inventory::InventoryManager& Inventory() {
        if (!inventory_) {
            auto made = engine().Instantiate("InventoryManager");
            inventory_ = made->GetComponent<Features::Inventory::InventoryManager>();
            Check(inventory_.IsAlive(), "the inventory template makes an InventoryManager");
            inventory_->Setup();
            game_.Step(6);
            Check(inventory_->GetItemDefinitionById("Shuffle") != nullptr, "the shipped item kinds load");
        }
        return *inventory_;
    }

    // The held items and their quantities, in inventory order.
    std::vector<std::pair<std::string, int>> Held() {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& item : Inventory().GetAllItems()) out.emplace_back(item->ItemId(), item->Quantity());
        return out;
    }

private:
    FuzzGame game_;
    Platform::Handle<Features::Inventory::InventoryManager> inventory_;
};

}  // namespace Zorvik::Fuzzing
