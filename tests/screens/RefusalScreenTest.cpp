/*
 * Boots the lobby on a save where today's free daily reward is taken and the Shuffle stock is 999,
 * then taps the first advert reward and looks for a toast in place of an advert. Both day values
 * in that save are worked out from the engine's own clock, so they name the current day whenever
 * the test runs. After that the test acts through object paths in the scene, and it ends with a
 * screenshot whose pixels must show the toast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "features/FeaturesInstaller.h"
#include "features/dailyreward/SavedDailyRewardData.h"
#include "platform/object/World.h"
#include "platform/ui/RectTransform.h"
#include "services/notify/Toast.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/BootedLobby.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Features::Rewards::DailyReward::SavedDailyRewardData;

constexpr const char* kPanel = "LobbyCanvas/LobbyWidgets/DailyRewardPanel(Clone)/Panel";

// The lobby with the meta features, as the program composes it.
class RefusalScreenTest : public Testing::BootedLobby<Zorvik::Platform::Testing::ScreenTest> {
protected:
    void InstallAbovePlay(Engine& e) override { FeaturesInstaller::Install(e); }
};

// Today's first advert reward is Shuffle x 2 and Shuffle is at its cap:
// Watch plays no advert and the toast says why, over the daily panel.
TEST_F(RefusalScreenTest, ADailyAdvertRewardAtTheCapIsToldOverThePanel) {
    Start(0, [this](CloudKeyValueStore& s) {
        const double now = engine().UtcNow();
        // Rounds the clock down to the start of its UTC day, in seconds: 200,000 / 86,400 is 2.31,
        // floored to 2, which gives 172,800.
        s.SetString(Zorvik::ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(std::floor(now / 86'400)) * 86'400));
        s.SetString(SavedDailyRewardData::kLastDate, SavedDailyRewardData::FormatDate(now));
        s.SetBool(SavedDailyRewardData::kFreeClaimed, true);
        s.SetInt(SavedDailyRewardData::kPackage, 2);
        s.SetString("inventory_items", R"({"Shuffle":"{\"Quantity\":999}"})");
    });
    StepSeconds(1);
    Tap("LobbyCanvas/LobbyWidgets/DailyRewardButton");
    StepSeconds(0.5);
    ASSERT_TRUE(Active(kPanel));
    Tap(std::string(kPanel) + "/AdRewards/DailyAdRewardItem(Clone)/ClaimButton");
    StepSeconds(0.6);
    EXPECT_FALSE(Active("AdOverlay"));
    auto toasts = world().FindAllActive<Zorvik::Utilities::NotifyPopup::Toast>();
    // An assertion, not an expectation, because the lines below index the first entry.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->messageText.Get()->Text(), "You can't hold more Shuffle");
    auto image = Shot("lobby-daily-advert-refused");
    const UiRect toast = toasts[0]->GetComponent<RectTransform>()->ScreenRect();
    // The sample lies 40 pixels in from the toast's left edge at half its height; a light panel
    // showing there instead would exceed the red and blue limits.
    const Color c = image.ColorAt(static_cast<int>(toast.x + 40), static_cast<int>(toast.Center().y));
    EXPECT_TRUE(c.r < 0.25f && c.b < 0.3f) << "the dark toast over the panel";
}

}  // namespace
}  // namespace Emberlane
