/*
 * Runs the real installer against a temporary content folder and checks the holder that serves the
 * level and meal tables. The fixture writes both tables and a catalog, installs the game and steps
 * a few frames, so each test starts with the tables loaded. The tests then cover the single
 * holder, the independence of the level copies it hands out, and the fallback for an index outside
 * the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "platform/assets/AssetLoader.h"
#include "platform/object/Component.h"
#include "play/PlayInstaller.h"
#include "play/level/PreloadManager.h"
#include "play/player/TestDataHandler.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Emberlane {
namespace {

using Json = nlohmann::ordered_json;
using Zorvik::Platform::LogLevel;

// The meal id marks the level: index 1 of the table holds Level(2), so reading a 2 from its first
// slot proves which entry was played. In these brace lists, pairs that start with a string become
// an object and other lists an array, so the extra braces around the machine and the set make
// arrays of one.
Json Level(int firstMeal) {
    return {{"machineData",
             {{{"Type", "Match3"}, {"LockMech", 0}, {"listSet", {{{"meals", {firstMeal, firstMeal, firstMeal}}}}}}}},
            {"timePlay", 120.0}};
}

// The game's installer over a catalog with a three-level table and a meal
// table; the holder loads both while the first frames run.
class PreloadManagerTest : public Zorvik::Platform::Testing::EngineTest {
protected:
    PreloadManagerTest() {
        content.WriteJson("levels.json", {{"$type", "LevelConfigSO"}, {"levelDatas", {Level(1), Level(2), Level(3)}}});
        content.WriteJson("meals.json", {{"$type", "MealConfigSO"}, {"meals", {{{"name", "Burger"}, {"id", 1}}}}});
        content.WriteCatalog({{"levels.config", {{"kind", "data"}, {"file", "levels.json"}}},
                              {"meals.config", {{"kind", "data"}, {"file", "meals.json"}}}});
        // The content folder and the save handler are in place before the installer runs, so the
        // loads it leads to read the temporary catalog.
        engine().Service<Zorvik::Platform::AssetLoader>().SetContentDirectory(content.Path());
        engine().Service<Zorvik::ZKitRuntime>().saveHandler =
            std::make_unique<Zorvik::SaveHandlers::PlayerPrefSaveHandler>();
        PlayInstaller::Install(engine());
        PlayInstaller::MakePersistentObjects(engine());
        StepFrames(3);
    }

    // Built before the constructor body writes into it, and kept until the test is over.
    Zorvik::Platform::Testing::TempContentFolder content;
};

TEST_F(PreloadManagerTest, TheInstallerMakesOneHolderThatLoadsBothTablesByKey) {
    PreloadManager* holder = PreloadManager::Find();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->IsLoaded());
    EXPECT_EQ(PreloadManager::LevelCount(), 3);
    ASSERT_NE(holder->mealUIConfig->GetID(1), nullptr);

    // A set drops duplicates, so a size of 5 means no two names are equal.
    const std::set<std::string> placements = {holder->RewardAdsBuyBooster, holder->RewardAdsMoreTime,
                                              holder->RewardAdsRefillHeart, holder->RewardAdsLevelCommplete,
                                              holder->RewardsAdsMachine};
    EXPECT_EQ(placements.size(), 5u) << "five distinct placement names";
    EXPECT_EQ(placements.count(""), 0u);

    engine().Instantiate(PreloadManager::kTemplateKey);
    StepFrame();
    EXPECT_EQ(PreloadManager::Find(), holder) << "a later copy removes itself";
    // Covers the fixture's loading as well as the extra copy.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PreloadManagerTest, EachCallerOwnsItsCopyOfThePlayableLevel) {
    PreloadManager& holder = *PreloadManager::Find();
    auto& data = engine().CreateObject("TestData").AddComponent<TestDataHandler>();
    StepFrame();
    data.SetCurrentLevelIndex(1);

    LevelData board = holder.GetCurrentLevel();
    ASSERT_EQ(board.machineData.size(), 1u);
    EXPECT_EQ(board.machineData[0]->listSet[0].meals[0], 2);
    // The machine is reached through a pointer, so copying the pointer alone would let this write
    // show up in the next caller's level and in the table.
    board.machineData[0]->listSet[0].meals[0] = 9;
    board.timePlay = 1.0f;
    const LevelData shipper = holder.GetCurrentLevel();
    EXPECT_EQ(shipper.machineData[0]->listSet[0].meals[0], 2) << "another caller is untouched";
    EXPECT_EQ(shipper.timePlay, 120.0f);
    EXPECT_EQ(holder.levelConfig->levelDatas[1].machineData[0]->listSet[0].meals[0], 2) << "the table is untouched";
}

TEST_F(PreloadManagerTest, APlayableIndexOutsideTheTableIsLoggedAndPlaysTheFirstLevel) {
    PreloadManager& holder = *PreloadManager::Find();
    auto& data = engine().CreateObject("TestData").AddComponent<TestDataHandler>();
    StepFrame();
    data.SetCurrentLevelIndex(2);
    // Index 2 was valid in the table of three; swapping in a table of one afterwards puts it out
    // of range by the time the level is looked up.
    auto shorter = std::make_shared<LevelConfigSO>();
    shorter->levelDatas = {holder.levelConfig->levelDatas.front()};
    holder.levelConfig = shorter;
    const LevelData level = holder.GetCurrentLevel();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level index 2 is outside the level table of 1 levels"));
    ASSERT_EQ(level.machineData.size(), 1u);
    // Meal 1 marks the first level, so the fallback returned a playable level and not an empty
    // one.
    EXPECT_EQ(level.machineData[0]->listSet[0].meals[0], 1);
}

}  // namespace
}  // namespace Emberlane
