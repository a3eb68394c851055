#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lobby/states/LobbyContext.h"
#include "tests/support/BootedLobby.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
namespace fs = std::filesystem;

constexpr const char* kButton = "LobbyCanvas/BuildingPanel/HoldToBuildButton";
constexpr const char* kPlay = "LobbyCanvas/PlayButton";
constexpr const char* kPanel = "LobbyCanvas/BuildingPanel";
constexpr const char* kContinue = "BuildingPartCompletePopup/Panel/ContinueButton";

class LobbyStatesTest : public Testing::BootedLobby<Zorvik::Platform::Testing::EngineTest> {
protected:
    void Hold(double seconds) {
        Pointer().Press(PixelOf(kButton));
        StepFrame();
        StepSeconds(seconds);
        Pointer().Release(PixelOf(kButton));
        StepFrame();
        StepSeconds(1.5);  // every brick lands
    }
    int PartIndex() { return CurrentBuilding().CurrentBuildingPartIndex(); }
};

TEST_F(LobbyStatesTest, WithoutBricksTheLobbyIsNormalUntilABrickIsEarned) {
    Start(0);
    StepSeconds(1);
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(Active(kPlay));
    EXPECT_FALSE(Active(kPanel));
    EXPECT_TRUE(log.Contains("Welcome to LobbyStart"));
    Currency("Brick").GainValue(3, "test");
    StepFrame();
    EXPECT_EQ(State(), "Building");
    EXPECT_FALSE(Active(kPlay));
    EXPECT_TRUE(Active(kButton));
}

TEST_F(LobbyStatesTest, TheLastBrickOnAnUnfinishedPartReturnsToNormal) {
    Start(3);
    StepSeconds(1);
    ASSERT_EQ(State(), "Building");
    Hold(2);
    EXPECT_EQ(Currency("Brick").Value(), 0);
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(Active(kPlay));
}

// The part completes with the last brick; one confirmation moves the
// building on by exactly one part, also after the state was left and
// entered again; the next part, with no bricks left, returns to Normal.
TEST_F(LobbyStatesTest, OneConfirmationMovesTheBuildingOnePart) {
    Start(10);
    StepSeconds(1);
    Hold(5);
    ASSERT_TRUE(Active("BuildingPartCompletePopup"));
    EXPECT_EQ(State(), "Building");
    Machine().ChangeState("Normal");
    Machine().ChangeState("Building");
    Tap(kContinue);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_FALSE(Active("BuildingPartCompletePopup"));
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(CurrentBuilding().buildingParts[1]->gameObject().ActiveSelf());
    EXPECT_EQ(Saved().GetString("Building_Bakery(Clone)"), R"({"buildingPartCurrentBricks":[10,0,0,0]})");
}

// A part without a popup picture still opens the popup, so the building goes on.
TEST_F(LobbyStatesTest, APartWithoutAPictureStillOpensItsPopup) {
    Start(10);
    StepSeconds(1);
    CurrentBuilding().buildingParts[0]->completeSprite = nullptr;
    Hold(5);
    ASSERT_TRUE(Active("BuildingPartCompletePopup"));
    EXPECT_FALSE(Active("BuildingPartCompletePopup/Panel/Picture"));
    Tap(kContinue);
    EXPECT_EQ(PartIndex(), 1);
}

// After the last building, the next-building action leaves the lobby in
// Normal for good, and the rate popup is offered; the next visit shows the
// finished building without its popup.
TEST_F(LobbyStatesTest, AfterTheLastBuildingTheLobbyStaysNormal) {
    Start(5, [](CloudKeyValueStore& s) {
        s.SetString("BuildingManager", R"({"currentBuildingIndex":2,"isLastBuildingCompleted":false})");
        s.SetString("Building_Lighthouse(Clone)", R"({"buildingPartCurrentBricks":[40,55,70,85,100]})");
    });
    StepSeconds(1);
    EXPECT_EQ(State(), "Building");
    ASSERT_TRUE(Active("FullyCompletedPopup"));
    EXPECT_FALSE(Active(kButton));
    Tap("FullyCompletedPopup/Panel/NextBuildingButton");
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(Manager().IsLastBuildingCompleted());
    EXPECT_TRUE(Active("RatePopup"));
    StepSeconds(1);
    EXPECT_EQ(State(), "Normal");
    EXPECT_EQ(Currency("Brick").Value(), 5);

    engine().Scenes().LoadScene("LobbyScene");
    StepSeconds(1);
    EXPECT_EQ(State(), "Normal");
    EXPECT_FALSE(Active("FullyCompletedPopup"));
    EXPECT_TRUE(Active("LobbyCanvas/BuildingPlot/Lighthouse(Clone)/Finished"));
    EXPECT_TRUE(Active(kPlay));
}

// A building that cannot be made leaves the lobby usable in Normal.
TEST_F(LobbyStatesTest, ABuildingThatFailsToLoadLeavesTheLobbyNormal) {
    const fs::path dir = fs::temp_directory_path() / ("emberlane-lobby-" + std::to_string(::getpid()));
    UseContent(dir, [](const fs::path& d) {
        std::ofstream(d / "lobby" / "BuildingConfig.json") << R"({"buildingPrefabs": ["building.missing"]})";
    });
    Start(5);
    StepSeconds(1);
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load building at index 0"));
    EXPECT_TRUE(Active(kPlay));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Emberlane
