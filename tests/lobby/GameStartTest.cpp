#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/composition/GameComposition.h"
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
