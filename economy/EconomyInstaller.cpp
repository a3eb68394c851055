/*
 * Plugs the economy into an engine: asset types go to the asset loader's type registry, manager
 * and popup templates to the template side, and two boot slots each get an action. The actions are
 * the later half of the work: each receives the object made for its slot, looks up the manager
 * component there and calls its Setup. The currencies themselves come from the boot's preloaded
 * assets.
 */
#include "economy/EconomyInstaller.h"

#include "core/boot/Boot.h"
#include "core/boot/BootComposition.h"
#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/currency/RefillableCurrency.h"
#include "economy/hearts/HeartCurrency.h"
#include "economy/inventory/ConsumableItem.h"
#include "economy/inventory/GameItem.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/inventory/LimitTimeItem.h"
#include "economy/items/ConsolationReward.h"
#include "economy/items/CurrencyBoost.h"
#include "economy/items/ComboTimeBonus.h"
#include "economy/items/GameTimeBonus.h"
#include "economy/items/ShipperTimeBonus.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/object/TemplateRegistry.h"

namespace Zorvik {

using Demo::Boot;
using Demo::BootSlot;
using Platform::GameObject;

void EconomyInstaller::Install(Platform::Engine& engine) {
    auto& types = engine.Service<Platform::AssetLoader>().Types();
    // Each string is the name its type is registered under, here the class name without its
    // namespace. The string is independent of the C++ name, so renaming a class in code leaves the
    // registered name as it was.
    types.Register<Features::GameCurrency>("GameCurrency");
    types.Register<Features::RefillableCurrency>("RefillableCurrency");
    types.Register<Emberlane::HeartCurrency>("HeartCurrency");
    types.Register<Features::Inventory::GameItem>("GameItem");
    types.Register<Features::Inventory::LimitTimeItem>("LimitTimeItem");
    types.Register<Features::Inventory::ConsumableItem>("ConsumableItem");
    types.Register<Emberlane::CurrencyBoost>("CurrencyBoost");
    types.Register<Emberlane::GameTimeBonus>("GameTimeBonus");
    types.Register<Emberlane::ShipperTimeBonus>("ShipperTimeBonus");
    types.Register<Emberlane::ComboTimeBonus>("ComboTimeBonus");
    types.Register<Emberlane::ConsolationReward>("ConsolationReward");

    // The component added here must be the type that the slot's action below asks GetComponent
    // for; changing one without the other leaves the manager without its Setup.
    engine.Templates().Register("GameCurrencyManager",
                                [](GameObject& go) { go.AddComponent<Features::GameCurrencyManager>(); });
    engine.Templates().Register("InventoryManager",
                                [](GameObject& go) { go.AddComponent<Features::Inventory::InventoryManager>(); });
    Features::Rewards::RewardPopupTemplates::Register(engine);

    auto& composition = engine.Service<Demo::BootComposition>();
    composition.SetAction(BootSlot::GameCurrency, [](Boot& boot, GameObject& made) {
        // A template that yields the wrong object is logged instead of dereferenced as null. The
        // registry then gets no Setup from this slot.
        if (auto* manager = made.GetComponent<Features::GameCurrencyManager>())
            manager->Setup(boot.Preloaded<Features::GameCurrency>());
        else
            Platform::Log::Error("The \"GameCurrencyManager\" template made no GameCurrencyManager");
    });
    composition.SetAction(BootSlot::Inventory, [](Boot&, GameObject& made) {
        // Unlike the currency registry, the inventory takes nothing from the boot, so that
        // parameter stays unnamed.
        if (auto* manager = made.GetComponent<Features::Inventory::InventoryManager>())
            manager->Setup();
        else
            Platform::Log::Error("The \"InventoryManager\" template made no InventoryManager");
    });
}

}  // namespace Zorvik
