#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/composition/GameComposition.h"
#include "platform/SceneManager.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
namespace fs = std::filesystem;

// The whole game from the boot scene, on the real content, headless.
class GameStartTest : public Testing::EngineTest {
protected:
    fs::path dir = fs::temp_directory_path() / ("emberlane-start-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    std::string RunFromBoot() {
        engine().Service<CloudStoreService>().Install(
            std::make_unique<LocalCloudStore>(engine(), dir / "cloud-device.json", dir / "cloud-account"));
        GameComposition::Install(engine());
        engine().Scenes().LoadScene(0);
        for (int i = 0; i < 600 && engine().Scenes().ActiveScene().buildIndex <= 0; ++i) StepFrame();
        return engine().Scenes().ActiveScene().name;
    }
};

// One start of the game at `when` (Unix seconds) on a fresh engine, from the
// boot scene to a second into its first scene.
void RunGame(double when, const fs::path& deviceFile, const fs::path& accountDir) {
    Testing::HeadlessEngine run;
    run.clock().Set(when);
    Engine& e = run.engine();
    e.Service<CloudStoreService>().Install(std::make_unique<LocalCloudStore>(e, deviceFile, accountDir));
    GameComposition::Install(e);
    e.Scenes().LoadScene(0);
    for (int i = 0; i < 600 && e.Scenes().ActiveScene().buildIndex <= 0; ++i) run.StepFrame();
    ASSERT_GT(e.Scenes().ActiveScene().buildIndex, 0);
    run.StepFrames(60);
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// A start whose first synchronisation fails must not make the device's old
// values the newest: the next start that reaches the account keeps the
// account's newer progress.
TEST_F(GameStartTest, AStartWithoutTheAccountLeavesNewerProgressInIt) {
    const fs::path device = dir / "cloud-device.json", account = dir / "account";
    constexpr double kFirst = 1'767'225'600.0;
    RunGame(kFirst, device, account);
    ASSERT_EQ(ReadJson(device)["values"]["Coin"]["value"], 200);

    // Another install saves 5000 coins into the account after that.
    auto shared = ReadJson(account / "account.json");
    ASSERT_TRUE(shared.is_object());
    shared["values"]["Coin"] = {{"type", "int"}, {"value", 5000}, {"written", kFirst + 600}};
    std::ofstream(account / "account.json") << shared.dump();

    // Offline: the account folder cannot be made under a plain file.
    std::ofstream(dir / "blocker") << "";
    RunGame(kFirst + 1200, device, dir / "blocker" / "account");
    EXPECT_TRUE(log.Contains("Load cloud result: False"));

    RunGame(kFirst + 1800, device, account);
    EXPECT_EQ(ReadJson(account / "account.json")["values"]["Coin"]["value"], 5000);
    EXPECT_EQ(ReadJson(device)["values"]["Coin"]["value"], 5000);
}

TEST_F(GameStartTest, NewPlayerStartsInALevel) {
    EXPECT_EQ(RunFromBoot(), "GamePlayScene");
    for (auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(GameStartTest, SavedCounterOfFiveStartsInTheLobby) {
    {
        LocalCloudStore seed(engine(), dir / "cloud-device.json", dir / "cloud-account");
        seed.SetInt("LevelGamePlay", 5);
    }
    EXPECT_EQ(RunFromBoot(), "LobbyScene");
}

}  // namespace
}  // namespace Emberlane
