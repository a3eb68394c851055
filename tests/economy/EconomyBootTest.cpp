/*
 * Runs the installers and then the engine from scene 0 until the game scene is active, and checks
 * what the start-up left behind. The test registers its own builder for that scene, which notes
 * whether item definitions can already be found, so the loading order is observed from inside the
 * scene and not afterwards. The later checks look up currencies and items by name and compare them
 * with the amounts and ids expected of the content.
 */
#include <memory>
#include <string>

#include "core/CoreInstaller.h"
#include "core/boot/Boot.h"
#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/currency/RefillableCurrency.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/items/CurrencyBoost.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/DataAsset.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/EngineTest.h"

namespace Zorvik {
namespace {

using namespace Platform;
using Features::GameCurrency;
using Features::GameCurrencyManager;
using Features::Inventory::InventoryManager;

// The game's own content through the whole start-up.
class EconomyBootTest : public Platform::Testing::EngineTest {};

TEST_F(EconomyBootTest, StartUpMakesTheRegistryAndTheInventoryBeforeTheFirstScene) {
    CoreInstaller::Install(engine());
    EconomyInstaller::Install(engine());
    // The preload also holds the notification definitions of the services
    // layer and the shop packs of the features layer, above this one: read
    // here as plain data assets.
    for (const char* type : {"NotificationData", "BuyableItemPack", "FreeShopItemPack"})
        engine().Service<AssetLoader>().Types().Register<DataAsset>(type);
    bool definitionsAtFirstScene = false;
    engine().Scenes().Register("GamePlayScene", 1, [&](Engine&) {
        // With no inventory yet, the short circuit leaves the flag false, so a wrong order fails
        // the expectation further down and does not crash in here.
        auto* inventory = InventoryManager::Instance();
        definitionsAtFirstScene = inventory && inventory->GetItemDefinitionById("GameTimeBonus") &&
                                  inventory->GetItemDefinitionById("ShipperTimeBonus");
    });
    engine().Scenes().LoadScene(0);
    // The start-up may need many frames. The bound of 600 ends the wait if build index 1 never
    // becomes active, and the name check below then stops the test.
    for (int i = 0; i < 600 && engine().Scenes().ActiveScene().buildIndex != 1; ++i) StepFrame();
    ASSERT_EQ(engine().Scenes().ActiveScene().name, "GamePlayScene");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(definitionsAtFirstScene) << "the item kinds load before the first scene";

    ASSERT_NE(GameCurrencyManager::Instance(), nullptr);
    const std::pair<const char*, int> starts[] = {{"Coin", 200}, {"Heart", 5}, {"Star", 0}, {"Brick", 0}};
    for (auto [name, amount] : starts) {
        std::shared_ptr<GameCurrency> currency;
        ASSERT_TRUE(GameCurrencyManager::TryGetCurrencyByName(name, currency)) << name;
        EXPECT_EQ(currency->Value(), amount) << name;
    }
    std::shared_ptr<GameCurrency> heart, coin;
    GameCurrencyManager::TryGetCurrencyByName("Heart", heart);
    GameCurrencyManager::TryGetCurrencyByName("Coin", coin);
    auto* refillable = dynamic_cast<Features::RefillableCurrency*>(heart.get());
    ASSERT_NE(refillable, nullptr);
    EXPECT_EQ(refillable->GetValueString(), "5/5");

    auto* inventory = InventoryManager::Instance();
    ASSERT_NE(inventory, nullptr);
    for (auto id : {"AutoPack", "Shuffle", "TimeFreeze", "Defrost", "CoinBoost", "ComboTimeBonus", "ConsolationReward"})
        EXPECT_NE(inventory->GetItemDefinitionById(id), nullptr) << id;
    // The comparison is by address, so a separate currency object that merely shares the name and
    // amount would not pass.
    auto boost = std::dynamic_pointer_cast<Emberlane::CurrencyBoost>(inventory->GetItemDefinitionById("CoinBoost"));
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->TargetCurrency(), coin.get()) << "the boost raises the registry's own coin";
    // Both singletons are checked after the scene change: they belong to the persistent scene and
    // not to the one just loaded.
    EXPECT_EQ(inventory->gameObject().SceneId(), World::kPersistentScene);
    EXPECT_EQ(GameCurrencyManager::Instance()->gameObject().SceneId(), World::kPersistentScene);
}

}  // namespace
}  // namespace Zorvik
