/*
 * Boots the lobby with a chosen number of bricks and saved values, then brings up one state or
 * popup per test and takes a shot of it. Open() seeds the store through a callback, so saved
 * progress is in place before the lobby is used. A pixel near the top edge tells whether a popup's
 * backdrop is up, and LabelFit::Report gives an empty string when it has nothing to report.
 */
#include <gtest/gtest.h>

#include "economy/hearts/HeartCurrency.h"
#include "lobby/states/LobbyContext.h"
#include "tests/screens/LabelFit.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/BootedLobby.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Platform::Testing::LabelFit;

constexpr const char* kButton = "LobbyCanvas/BuildingPanel/HoldToBuildButton";

// The lobby and its popups, as a player sees them.
class LobbyScreensTest : public Testing::BootedLobby<Zorvik::Platform::Testing::ScreenTest> {
protected:
    // The dim backdrop darkens the sky at the screen's top edge.
    static bool Dimmed(const PixelImage& image) {
        // The clear sky, 0x8FD3FF, has full blue, so a value under 0.5 means something dark lies
        // over it.
        const Color c = image.ColorAt(270, 8);
        return c.b < 0.5f;
    }
    // The extra second lets the lobby settle, and popups that open by themselves appear, before a
    // test reads the state.
    void Open(int bricks, const Store& store = {}) {
        Start(bricks, store);
        StepSeconds(1);
    }
};

TEST_F(LobbyScreensTest, Normal) {
    Open(0, [](CloudKeyValueStore& s) { s.SetString("Building_Bakery(Clone)", R"({"buildingPartCurrentBricks":[10,15,12]})"); });
    auto image = Shot("lobby-normal");
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(Active("LobbyCanvas/PlayButton"));
    EXPECT_FALSE(Dimmed(image));
    EXPECT_TRUE(Near(image.ColorAt(270, 8), Color::Hex(0x8FD3FF)));  // the sky
    EXPECT_EQ(LabelFit::Report(engine(), *Find("LobbyCanvas")), "");
}

// Mid-build: bricks in the air between the button and the part.
TEST_F(LobbyScreensTest, BuildingWithBricksInFlight) {
    Open(30, [](CloudKeyValueStore& s) { s.SetString("Building_Bakery(Clone)", R"({"buildingPartCurrentBricks":[10,4]})"); });
    // Press without a release keeps the button held through the wait below. The count of two
    // flying bricks depends on that 1.15 s, so the two numbers have to change together.
    Pointer().Press(PixelOf(kButton));
    StepSeconds(1.15);
    auto image = Shot("lobby-building");
    EXPECT_EQ(LabelFit::Report(engine(), *Find("LobbyCanvas/BuildingPanel")), "");
    EXPECT_EQ(State(), "Building");
    EXPECT_EQ(Machine().GetComponent<LobbyContext>()->FlyingBricksCount(), 2);
    EXPECT_FALSE(Dimmed(image));
}

TEST_F(LobbyScreensTest, PartCompletePopup) {
    // Eight bricks are saved in the first part, and the three in hand are enough to finish it
    // within the two seconds of holding.
    Open(3, [](CloudKeyValueStore& s) { s.SetString("Building_Bakery(Clone)", R"({"buildingPartCurrentBricks":[8]})"); });
    Pointer().Press(PixelOf(kButton));
    StepSeconds(2);
    ASSERT_TRUE(Active("BuildingPartCompletePopup"));
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("lobby-popup-part-complete")));
    EXPECT_EQ(LabelFit::Report(engine(), *Find("BuildingPartCompletePopup")), "");
}

TEST_F(LobbyScreensTest, FullyCompletedPopup) {
    Open(5, [](CloudKeyValueStore& s) { s.SetString("Building_Bakery(Clone)", R"({"buildingPartCurrentBricks":[10,15,20,25]})"); });
    // No input is needed here: the saved counts alone make the popup open during Open().
    ASSERT_TRUE(Active("FullyCompletedPopup"));
    EXPECT_TRUE(Dimmed(Shot("lobby-popup-building-complete")));
    EXPECT_EQ(LabelFit::Report(engine(), *Find("FullyCompletedPopup")), "");
}

TEST_F(LobbyScreensTest, RatePopup) {
    Open(0);
    // The popup is switched on directly, so this covers its look and not what triggers it.
    Find("RatePopup")->SetActive(true);
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("lobby-popup-rate")));
    EXPECT_EQ(LabelFit::Report(engine(), *Find("RatePopup")), "");
}

TEST_F(LobbyScreensTest, RefillHeartPopup) {
    Open(0, [](CloudKeyValueStore& s) { s.SetInt("Heart", 0); });
    // With zero hearts saved, tapping play brings up the refill popup.
    Tap("LobbyCanvas/PlayButton");
    StepSeconds(0.3);
    ASSERT_TRUE(Active("RefillHeartPopup(Clone)"));
    EXPECT_TRUE(Dimmed(Shot("lobby-popup-refill-heart")));
}

TEST_F(LobbyScreensTest, UnlimitedHearts) {
    Open(0);
    // The cast to a reference throws std::bad_cast if the currency is of another type, so a wrong
    // type ends the test here.
    dynamic_cast<HeartCurrency&>(Currency("Heart")).GrantUnlimitedHeart(7500);
    StepFrame();
    EXPECT_FALSE(Dimmed(Shot("lobby-unlimited-hearts")));
}

}  // namespace
}  // namespace Emberlane
