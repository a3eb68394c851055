/*
 * Starts the first level with a set number of coins, makes a first drag, then brings up the HUD or
 * one of the level's popups and takes a shot. Popups are opened through their managers, by
 * activating them or by clicking a button, and get 0.3 s to appear before the dimming is measured.
 * A pixel near the left edge tells whether the backdrop is up.
 */
#include <gtest/gtest.h>

#include "economy/ui/ShowRewardPopup.h"
#include "platform/object/World.h"
#include "play/refill/RefillHeartPopup.h"
#include "play/settings/SettingsPopup.h"
#include "tests/screens/LabelFit.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/BootedLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// The HUD and the level's popups on the first level, as a player sees them.
class PopupScreensTest : public Testing::BootedLevel<Zorvik::Platform::Testing::ScreenTest> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Start(0);
        // The amount is fixed so that coin counts in the shots are the same on each run.
        SetAmount("Coin", 420);
        FirstDrag();
        // The HUD test reads "00:59" after this drag and wait, so a longer wait here can change
        // the time it has to expect.
        StepSeconds(1.2);
    }
    // The dim backdrop darkens the board's counter at the screen's edge.
    static bool Dimmed(const PixelImage& image) {
        const Color c = image.ColorAt(20, 700);
        // Red and green must both be low; one dark channel alone does not count as dimmed.
        return c.r < 0.3f && c.g < 0.2f;
    }
};

TEST_F(PopupScreensTest, HudMidLevel) {
    auto image = Shot("hud-mid-level");
    EXPECT_EQ(Info().txtLevel.Get()->Text(), "1");
    EXPECT_EQ(Info().txtMealRemain.Get()->Text(), "0/6");
    EXPECT_EQ(TimeText(), "00:59");
    EXPECT_FALSE(Dimmed(image));
}

TEST_F(PopupScreensTest, WinPopup) {
    // The stars are set before the popup is shown, so they are there when it opens.
    Combo().Star = 3;
    auto* popups = ServiceLocator::Get<PopupManager>();
    popups->ShowWinPopup();
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("popup-win")));
    ASSERT_NE(popups->winPopup.Get(), nullptr);
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), popups->winPopup.Get()->gameObject()), "");
}

TEST_F(PopupScreensTest, LosePanels) {
    // The three panels are walked through in one level, so the order matters: the shipper offer
    // first, then RunOut() before the time offer, and closing that one leads to the failed panel.
    Lose().ShowReviveShipper();
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("popup-lose-revive-shipper")));
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), Lose().gameObject()), "");
    RunOut();
    Lose().ShowReviveTime();
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("popup-lose-revive-time")));
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), Lose().gameObject()), "");
    // at() throws if the list of close buttons is empty, so a missing button fails the test here.
    Click(Lose().btnClose.at(0).Get());
    // A reward popup may be up after the close; it is hidden so that the shot shows the failed
    // panel.
    if (auto* rewards = Zorvik::Features::Rewards::ShowRewards::ShowRewardPopup::Instance()) rewards->Hide();
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("popup-lose-failed")));
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), Lose().gameObject()), "");
}

TEST_F(PopupScreensTest, RefillPopup) {
    // Activated directly, without spending hearts first, so only the popup's look is covered.
    Lose().refillPopup.Get()->gameObject().SetActive(true);
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("popup-refill-heart")));
}

TEST_F(PopupScreensTest, SettingsPopup) {
    // The button is found by name among the active rectangles. If none matches, nothing is clicked
    // and the assertion below fails.
    for (auto* rect : world().FindAllActive<RectTransform>())
        if (rect->gameObject().Name() == "SettingsButton") Click(rect->gameObject().GetComponent<Button>());
    ASSERT_NE(world().FindFirstActive<Emberlane::SettingsPopup>(), nullptr);
    StepSeconds(0.3);
    EXPECT_TRUE(Dimmed(Shot("popup-settings")));
    EXPECT_EQ(Zorvik::Platform::Testing::LabelFit::Report(engine(), world().FindFirstActive<Emberlane::SettingsPopup>()->gameObject()), "");
}

}  // namespace
}  // namespace Emberlane
