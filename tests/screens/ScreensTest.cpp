/*
 * Draws the boot screen, a notice popup and an advert overlay, and checks a few pixels of each
 * against known colours. The boot tests load the scene that the core installer sets up, while the
 * popup and advert tests share a small scene made by NoticeScene. In each test the installers run
 * before the scene is loaded, and frames are stepped before each shot so that the state under test
 * is reached.
 */
#include <memory>
#include <string>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "platform/2d/Camera2D.h"
#include "platform/SceneManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "play/PlayInstaller.h"
#include "services/ServicesInstaller.h"
#include "services/ads/AdsService.h"
#include "services/notify/NotifyPopupManager.h"
#include "tests/screens/ScreenTest.h"

namespace Zorvik {
namespace {

using namespace Platform;

class ScreensTest : public Testing::ScreenTest {
protected:
    // A scene with a plain backdrop and the notice popups.
    void NoticeScene() {
        ServicesInstaller::Install(engine());
        engine().Scenes().Register("Shot", 0, [](Engine& e) {
            e.CreateObject("Main Camera").AddComponent<Camera2D>().SetBackgroundColor(Color::Hex(0x2B1838));
            e.CreateObject("Canvas").AddComponent<Canvas>();
            e.Instantiate("NotifyPopupManager");
        });
        engine().Scenes().LoadScene(0);
        StepFrames(30);
    }
};

TEST_F(ScreensTest, BootScreenMidWay) {
    CoreInstaller::Install(engine());
    engine().Scenes().LoadScene(0);
    // Few frames, so that the start-up is caught while its bar is still on the screen.
    StepFrames(3);
    auto image = Shot("boot-screen");
    const Color background = Color::Hex(0x2B1838);
    EXPECT_TRUE(Near(image.ColorAt(10, 10), background));
    EXPECT_TRUE(Near(image.ColorAt(100, 749), Color::Hex(0xFF8A1F), 0.12f)) << "the bar's fill";
}

TEST_F(ScreensTest, BootScreenWhenTheGameCouldNotStart) {
    // No first scene registered: its load fails at the end of the start-up.
    CoreInstaller::Install(engine(), Emberlane::PlayInstaller::BootDriver());
    EconomyInstaller::Install(engine());
    ServicesInstaller::Install(engine());
    engine().Scenes().LoadScene(0);
    // Long enough for the start-up to run to its end and fail; the active scene must then still be
    // Boot.
    StepFrames(300);
    ASSERT_EQ(engine().Scenes().ActiveScene().name, "Boot");
    auto image = Shot("boot-could-not-start");
    // The point (270, 420), 60 pixels above the middle of the screen, has to fall on the notice.
    const Color panel = image.ColorAt(kWidth / 2, kHeight / 2 - 60);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.g, 0.85f) << "the notice's cream panel over the loading screen";
    // The tight tolerance makes even slight dimming count: a channel that moves by 0.02 or more is
    // enough to pass.
    EXPECT_FALSE(Near(image.ColorAt(10, 10), Color::Hex(0x2B1838), 0.02f)) << "the loading screen dimmed behind it";
}

TEST_F(ScreensTest, TwoButtonPopup) {
    NoticeScene();
    Utilities::NotifyPopup::NotifyPopupManager::ShowTwoButtonsPopup(
        "Quit level?", "You will lose the heart you paid for this level.", "Stay", "Quit", {}, {});
    StepFrames(2);
    auto image = Shot("two-button-popup");
    const Color panel = image.ColorAt(80, 520);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.g, 0.85f) << "the cream panel";
    EXPECT_TRUE(Near(image.ColorAt(10, 10), Color::Hex(0x2B1838), 0.1f)) << "outside the panel";
}

TEST_F(ScreensTest, AdvertOverlay) {
    // Installed ahead of NoticeScene, so the adverts are in place before the services and the
    // scene start.
    DesktopAds::Install(engine(), AdsMode::Fill);
    NoticeScene();
    // The baseline for the comparison below, taken with the same scene but no advert.
    auto before = Shot("advert-before");
    // The answer is not used: the first question makes the client load the placement, and the 60
    // frames give that load time to finish.
    Utilities::Ads::AdsService::CanShowAds("reward_more_time");
    StepFrames(60);
    Utilities::Ads::AdsService::ShowAds("reward_more_time");
    StepFrames(70);
    auto image = Shot("advert-overlay");
    int changed = 0;
    // Compares every sixteenth pixel both ways, 34 columns by 60 rows or 2040 points. The limit is
    // 33 * 60 / 2 = 990, so more than 990 points must differ.
    for (int y = 0; y < kHeight; y += 16)
        for (int x = 0; x < kWidth; x += 16) changed += image.At(x, y) != before.At(x, y);
    EXPECT_GT(changed, (kWidth / 16) * (kHeight / 16) / 2) << "the overlay covers the screen";
}

}  // namespace
}  // namespace Zorvik
