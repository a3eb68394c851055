/*
 * Starts the whole game headless with a request for one level, and checks that it opens on
 * throwaway player data or quits when the table has no such level. Game installs the modules and
 * plants a saved level counter; its Boot method files the request, loads the first scene and steps
 * frames until the outcome is known. The saved counter is read again at the end to show that
 * playing a requested level leaves the real store alone.
 */
#include "play/boot/TryLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "platform/SceneManager.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"
#include "platform/object/Component.h"
#include "play/PlayInstaller.h"
#include "play/boot/Boot.h"
#include "play/level/PreloadManager.h"
#include "play/player/TestDataHandler.h"
#include "play/player/UserDataHandler.h"
#include "services/ServicesInstaller.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// Differs from the counters the tried levels produce, 0 and 1 for level 1, 41 and 42 for level 42,
// so a write that reached the store would show.
constexpr int kSavedCounter = 5;

// The game's boot on the shipped level table, with a saved counter that
// would send the player to the lobby. One per case: engines do not share.
class Game {
public:
    // The store is written last because its service has to be installed first. The lobby is
    // registered as an empty scene, so a boot that followed the saved counter would land there and
    // fail the scene name check.
    Game() {
        Zorvik::CoreInstaller::Install(engine(), PlayInstaller::BootDriver());
        Zorvik::EconomyInstaller::Install(engine());
        Zorvik::ServicesInstaller::Install(engine());
        PlayInstaller::Install(engine());
        PlayInstaller::MakePersistentObjects(engine());
        engine().Scenes().Register("LobbyScene", 2, [](Engine&) {});
        store().SetInt(Boot::kLevelCounterKey, kSavedCounter);
    }

    Engine& engine() { return headless_.engine(); }
    CloudKeyValueStore& store() { return engine().Service<CloudStoreService>().Store(); }
    void StepFrames(int n) { headless_.StepFrames(n); }

    // Runs start-up until a game scene is active or the engine quits.
    void Boot(int level) {
        // The request has to be in place before scene 0 loads, because start-up acts on it. The
        // loop ends on a scene with a build index above 0, on a quit, or after 600 frames, so the
        // caller must check which one happened.
        engine().Service<TryLevel>().Request(level);
        engine().Scenes().LoadScene(0);
        for (int i = 0; i < 600 && engine().Scenes().ActiveScene().buildIndex <= 0 && !engine().QuitRequested(); ++i)
            headless_.StepFrame();
    }

private:
    Zorvik::Platform::Testing::HeadlessEngine headless_;
};

class TryLevelTest : public ::testing::Test {
protected:
    // Keeps the expected error off the test output; the destructor turns the echo back on for the
    // tests that follow.
    TryLevelTest() { Log::SetEchoToStderr(false); }
    ~TryLevelTest() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

TEST_F(TryLevelTest, OpensTheLevelOnInMemoryPlayerData) {
    for (const int level : {1, 42}) {
        SCOPED_TRACE(level);
        Game game;
        game.Boot(level);
        EXPECT_EQ(game.engine().Scenes().ActiveScene().name, "GamePlayScene");
        IUserData& data = UserDataHandlers::CurrentHandler();
        ASSERT_NE(dynamic_cast<TestDataHandler*>(&data), nullptr);
        // Levels are requested counting from 1 and stored counting from 0: level 42 is index 41.
        EXPECT_EQ(data.GetCurrentLevelIndex(false), level - 1);
        EXPECT_GE(data.GetCoin(), 10000);
        EXPECT_GE(data.GetHeart(), 5);
        for (auto type : {BoosterType::AutoPack, BoosterType::Shuffle, BoosterType::TimeFreeze, BoosterType::Defrost})
            EXPECT_GE(data.GetBoostAmount(type), 10);
        const PreloadManager* holder = PreloadManager::Find();
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->levelConfig);
        // The holder must serve the level from the shipped table itself, not merely report the
        // right index.
        EXPECT_EQ(holder->GetCurrentLevel(), holder->levelConfig->CopyOfLevel(level - 1));

        // The handler's first frame keeps the level; a win moves only the in-memory counter.
        game.StepFrames(2);
        EXPECT_EQ(data.GetCurrentLevelIndex(false), level - 1);
        holder->ChangeNextLevel();
        EXPECT_EQ(data.GetCurrentLevelIndex(true), level);
        EXPECT_EQ(game.store().GetInt(Boot::kLevelCounterKey), kSavedCounter);
    }
}

TEST_F(TryLevelTest, ALevelOutsideTheTableQuitsWithAnError) {
    Game game;
    // The first number past the end of the table.
    game.Boot(43);
    EXPECT_TRUE(game.engine().QuitRequested());
    EXPECT_TRUE(game.engine().Service<TryLevel>().Refused());
    // Still in the boot scene, so the quit came before a game scene was opened.
    EXPECT_EQ(game.engine().Scenes().ActiveScene().name, "Boot");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot try level 43: the level table holds levels 1 to 42"));
}

}  // namespace
}  // namespace Emberlane
