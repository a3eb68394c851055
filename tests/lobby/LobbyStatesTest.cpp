#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lobby/states/LobbyContext.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/LocalAnalyticsClient.h"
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

struct DueCase {
    const char* name;
    int bricks;
    std::string record;  // stored "Building_Bakery(Clone)"
    int first;           // the first part's bricks
    bool completes;      // 20 coins, the popup and one design event
    const char* afterConfirm;
    const char* warned;
};

const DueCase kDueCases[] = {
    {"no bricks held", 0, R"({"buildingPartCurrentBricks":[10,0,0,0],"buildingPartsToComplete":[0]})", 10, true,
     "Normal", nullptr},
    {"bricks held", 5, R"({"buildingPartCurrentBricks":[10,0,0,0],"buildingPartsToComplete":[0]})", 10, true,
     "Building", nullptr},
    {"a full part saved without a completion due was completed before", 0,
     R"({"buildingPartCurrentBricks":[10,0,0,0]})", 10, false, nullptr, nullptr},
    {"a part named that is not full", 0,
     R"({"buildingPartCurrentBricks":[7,0,0,0],"buildingPartsToComplete":[0]})", 7, false, nullptr, nullptr},
    {"damaged names of parts", 0,
     R"({"buildingPartCurrentBricks":[10,0,0,0],"buildingPartsToComplete":[4,"x"]})", 10, false, nullptr,
     "names a part to complete that it has not (4)"},
    {"parts named by something else than a list", 0,
     R"({"buildingPartCurrentBricks":[10,0,0,0],"buildingPartsToComplete":0})", 10, false, nullptr,
     "are not a list"},
};

class DueCompletionTest : public LobbyStatesTest, public ::testing::WithParamInterface<DueCase> {
protected:
    int DesignEvents() {
        int n = 0;
        for (const auto& body : dynamic_cast<LocalAnalyticsClient&>(engine().Service<AnalyticsPlatform>().Client()).Bodies())
            if (body.find(R"("name":"BuildingComplete")") != std::string::npos) ++n;
        return n;
    }
};

// A part saved full before its completion ran (the game stopped while its
// last brick flew) completes at the next start, once; its popup's
// confirmation moves on to the next part. Nothing else completes at a start.
TEST_P(DueCompletionTest, CompletesOnceAtTheNextStart) {
    const DueCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Start(c.bricks, [&](CloudKeyValueStore& s) {
        s.SetInt("Coin", 100);
        s.SetString("Building_Bakery(Clone)", c.record);
    });
    StepSeconds(1);
    EXPECT_EQ(Currency("Coin").Value(), c.completes ? 120 : 100);
    EXPECT_EQ(Active("BuildingPartCompletePopup"), c.completes);
    StepFrames(2);
    EXPECT_EQ(DesignEvents(), c.completes ? 1 : 0);
    if (c.warned) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warned));
    // Nothing is due any more: the record holds the counts alone.
    EXPECT_EQ(Saved().GetString("Building_Bakery(Clone)"),
              "{\"buildingPartCurrentBricks\":[" + std::to_string(c.first) + ",0,0,0]}");
    if (!c.completes) return;
    EXPECT_EQ(State(), "Building");
    EXPECT_EQ(PartIndex(), 0);
    Tap(kContinue);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_EQ(State(), c.afterConfirm);
    StepSeconds(1);
    EXPECT_EQ(Currency("Coin").Value(), 120);
    EXPECT_EQ(DesignEvents(), 1);
}

INSTANTIATE_TEST_SUITE_P(Records, DueCompletionTest, ::testing::ValuesIn(kDueCases),
                         [](const auto& info) { return std::to_string(info.index); });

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
