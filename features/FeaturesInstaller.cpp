/*
 * Plugs the star chest, the daily reward, the piggy bank and the shop into an engine in a single
 * pass. It makes no manager itself: it leaves asset types with the loader, templates with the
 * engine and one action per boot slot with the boot composition. A manager comes to life later,
 * when the boot makes its template and hands the new object to the slot's action, which calls
 * Setup.
 */
#include "features/FeaturesInstaller.h"

#include "core/boot/Boot.h"
#include "core/boot/BootComposition.h"
#include "features/dailyreward/DailyRecordMerge.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "features/dailyreward/DailyRewardPackage.h"
#include "features/dailyreward/ui/DailyRewardTemplates.h"
#include "features/piggybank/PiggyBankConfig.h"
#include "features/piggybank/PiggyBankManager.h"
#include "features/piggybank/ui/PiggyBankTemplates.h"
#include "features/shop/BuyableItemPack.h"
#include "features/shop/FreeShopItemPack.h"
#include "features/shop/ui/ShopTemplates.h"
#include "features/starchest/StarChestConfig.h"
#include "features/starchest/StarChestManager.h"
#include "features/starchest/ui/StarChestTemplates.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Demo::Boot;
using Zorvik::Demo::BootSlot;
using Zorvik::Features::Rewards::DailyReward::DailyRewardManager;
using Zorvik::Features::Rewards::DailyReward::DailyRewardPackage;
using Zorvik::Features::PiggyBank::PiggyBankConfig;
using Zorvik::Features::PiggyBank::PiggyBankManager;
using Zorvik::Features::StarChest::StarChestConfig;
using Zorvik::Features::StarChest::StarChestManager;

// The asset loader, the cloud store and the boot composition are used at once, so the engine must
// already provide all three.
void FeaturesInstaller::Install(P::Engine& engine) {
    auto& types = engine.Service<P::AssetLoader>().Types();
    // The loader knows each asset type by the name given here, so a renamed class still needs its
    // old name for assets that use it.
    types.Register<StarChestConfig>("StarChestConfig");
    types.Register<DailyRewardPackage>("DailyRewardPackage");
    types.Register<PiggyBankConfig>("PiggyBankConfig");
    types.Register<Zorvik::Features::Shop::BuyableItemPack>("BuyableItemPack");
    types.Register<Zorvik::Features::Shop::FreeShopItemPack>("FreeShopItemPack");

    // Before the first synchronisation of the boot, which merges the day too.
    Zorvik::Features::Rewards::DailyReward::DailyRecordMerge::Register(engine.Service<P::CloudStoreService>().Store());

    // Each template only adds the manager component. Loading the saved state is left to Setup,
    // which the slot actions below call.
    engine.Templates().Register("StarChestManager", [](P::GameObject& go) { go.AddComponent<StarChestManager>(); });
    engine.Templates().Register("DailyRewardManager",
                                [](P::GameObject& go) { go.AddComponent<DailyRewardManager>(); });
    engine.Templates().Register("PiggyBankManager", [](P::GameObject& go) { go.AddComponent<PiggyBankManager>(); });
    Zorvik::Features::StarChest::UI::StarChestTemplates::Register(engine);
    Zorvik::Features::Rewards::DailyReward::DailyRewardTemplates::Register(engine);
    Zorvik::Features::PiggyBank::UI::PiggyBankTemplates::Register(engine);
    Zorvik::Features::Shop::UI::ShopTemplates::Register(engine);

    auto& composition = engine.Service<Zorvik::Demo::BootComposition>();
    // The action looks the component up on the object it is handed, so the slot depends on the
    // template having added it. If it is absent, the error is logged and the action returns
    // normally. The lambda captures nothing and so does not depend on the lifetime of this call.
    composition.SetAction(BootSlot::DailyReward, [](Boot&, P::GameObject& made) {
        if (auto* manager = made.GetComponent<DailyRewardManager>())
            manager->Setup();
        else
            P::Log::Error("The \"DailyRewardManager\" template made no DailyRewardManager");
    });
    // The slots do not refer to each other: a piggy bank template that lacks its manager costs
    // only this feature its Setup.
    composition.SetAction(BootSlot::PiggyBank, [](Boot&, P::GameObject& made) {
        if (auto* manager = made.GetComponent<PiggyBankManager>())
            manager->Setup();
        else
            P::Log::Error("The \"PiggyBankManager\" template made no PiggyBankManager");
    });
    composition.SetAction(BootSlot::StarChest, [](Boot&, P::GameObject& made) {
        if (auto* manager = made.GetComponent<StarChestManager>())
            manager->Setup();
        else
            P::Log::Error("The \"StarChestManager\" template made no StarChestManager");
    });
}

}  // namespace Emberlane
