/*
 * Boots the game headlessly through its four installers on a copy of the real content, once with
 * three feature switches on and once with them off, and checks which managers the start-up leaves
 * behind. A pass has to write the configuration and point the asset loader at the copy before
 * installing, because the boot that follows reads from there. Scene 0 then runs frame by frame
 * until scene 1 is active, and only after that are the managers, their configurations and the log
 * examined.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "features/FeaturesInstaller.h"
#include "core/sdk/ZKit.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "features/dailyreward/SavedDailyRewardData.h"
#include "features/piggybank/PiggyBankManager.h"
#include "features/shop/ShopItemPack.h"
#include "features/starchest/StarChestManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/object/World.h"
#include "services/ServicesInstaller.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::Rewards::DailyReward::DailyRewardManager;
using Features::PiggyBank::PiggyBankManager;
using Features::Shop::ShopItemPack;
using Features::StarChest::StarChestManager;

// The game's content through the start-up, with the features' switches as
// the configuration sets them.
class MetaBootTest : public Platform::Testing::EngineTest {};

TEST_F(MetaBootTest, TheBootMakesTheChestTheDailyRewardAndThePiggyBankBehindTheirSwitches) {
    // The pass with the switches on runs first, so the nullptr checks of the second pass also
    // require that no manager of the first engine is still found through its static Instance().
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "switches on" : "switches off");
        Platform::Testing::HeadlessEngine run;
        Platform::Engine& e = run.engine();
        Platform::Testing::TempContentFolder content;
        // The whole content is copied because the boot needs far more than the switches, and the
        // change to the configuration must not touch the original folder.
        std::filesystem::copy(Platform::AssetLoader::DefaultContentDirectory(), content.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        content.WriteJson("config/ZKitConfig.json", {{"$type", "ZKitConfig"},
                                                     {"enableDailyReward", on},
                                                     {"enableStarChest", on},
                                                     {"enablePiggyBank", on}});
        e.Service<Platform::AssetLoader>().SetContentDirectory(content.Path());
        CoreInstaller::Install(e);
        EconomyInstaller::Install(e);
        ServicesInstaller::Install(e);
        FeaturesInstaller::Install(e);
        // The builder is empty: the scene exists only so that the boot has somewhere to arrive,
        // and its index 1 is what the loop below waits for.
        e.Scenes().Register("GamePlayScene", 1, [](Platform::Engine&) {});
        // Stored before the scene loads, so that the load pass finds it; the pack's RewardCount()
        // must later give back this 2.
        e.Service<Platform::CloudStoreService>().Store().SetInt(std::string(ShopItemPack::kKeyPrefix) + "Star Coins", 2);
        e.Scenes().LoadScene(0);
        // The limit of 600 frames turns a boot that never arrives into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 600 && e.Scenes().ActiveScene().buildIndex != 1; ++i) run.StepFrame();
        ASSERT_EQ(e.Scenes().ActiveScene().buildIndex, 1);
        run.StepFrames(10);
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
        // The shop packs are preloaded: the load pass read their counters.
        auto pack = e.Service<Platform::AssetLoader>().LoadAsset<ShopItemPack>("shop.star_coins");
        // Asked before another frame is stepped, so the pack must be in memory already; only the
        // handle of this request gets two frames to report that it is done.
        EXPECT_TRUE(e.Service<Platform::AssetLoader>().IsLoaded("shop.star_coins"));
        run.StepFrames(2);
        ASSERT_TRUE(pack->IsDone() && pack->Succeeded());
        EXPECT_EQ(pack->Result()->RewardCount(), 2);
        if (!on) {
            EXPECT_EQ(StarChestManager::Instance(), nullptr);
            EXPECT_EQ(DailyRewardManager::Instance(), nullptr);
            EXPECT_EQ(PiggyBankManager::Instance(), nullptr);
            continue;
        }
        auto* bank = PiggyBankManager::Instance();
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(bank->gameObject().SceneId(), Platform::World::kPersistentScene);
        ASSERT_NE(bank->Config(), nullptr);
        // The 500 here and the 6 pool rewards below are figures of the content, so a change to the
        // milestones or the reward pool there has to be repeated here.
        EXPECT_EQ(bank->MaxPossibleAccumulation(), 500);
        for (const auto& option : bank->Config()->WithdrawOptions()) EXPECT_NE(option.reward, nullptr);
        auto* chest = StarChestManager::Instance();
        auto* daily = DailyRewardManager::Instance();
        ASSERT_NE(chest, nullptr);
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(chest->gameObject().SceneId(), Platform::World::kPersistentScene);
        EXPECT_EQ(daily->gameObject().SceneId(), Platform::World::kPersistentScene);
        ASSERT_NE(chest->Config(), nullptr);
        EXPECT_EQ(chest->Config()->RewardPoolCount(), 6) << "every reward of the content is made";
        EXPECT_EQ(chest->Data()->CurrentRewardIndices().size(), 3u);
        ASSERT_TRUE(daily->IsReady());
        ASSERT_NE(daily->CurrentPackage(), nullptr);
        EXPECT_NE(daily->GetFreeReward(), nullptr);
        for (const auto& ad : *daily->GetAdRewards()) EXPECT_NE(ad.Reward(), nullptr);
        EXPECT_TRUE(daily->CheckToShowRedNoti()) << "a first start: today's free reward waits";
        EXPECT_TRUE(ZKit::SaveLoad::HasKey(Features::Rewards::DailyReward::SavedDailyRewardData::kLastDate))
            << "the calendar's first-day reset reached the daily reward once its packages were in";
        EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "names nothing loaded"));
    }
}

}  // namespace
}  // namespace Emberlane
