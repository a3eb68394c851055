/*
 * Fills the rewards popup with a mixed list and judges the outcome from the pixels of one
 * screenshot. The popup is instantiated by the scene's build callback, so the scene is loaded and
 * stepped before Show is called, and stepped again before the shot. The sample points are fixed
 * positions in the 540 by 960 frame, so a change to the popup's layout means changing them too.
 */
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrency.h"
#include "economy/hearts/UnlimitedHeart.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "economy/ui/ShowRewardPopup.h"
#include "platform/2d/Camera2D.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "tests/screens/LabelFit.h"
#include "tests/screens/ScreenTest.h"

namespace Zorvik {
namespace {

using namespace Platform;
using namespace Features::Rewards;

constexpr Color kBackdrop = Color::Hex(0x2B1838);

// The rewards popup over a plain scene, saved as screens/reward-popup.png.
class RewardPopupScreenTest : public Testing::ScreenTest {};

TEST_F(RewardPopupScreenTest, SevenRewardsInRowsOfThree) {
    EconomyInstaller::Install(engine());
    engine().Scenes().Register("Shot", 0, [](Engine& e) {
        e.CreateObject("Main Camera").AddComponent<Camera2D>().SetBackgroundColor(kBackdrop);
        e.CreateObject("Canvas").AddComponent<Canvas>();
        e.Instantiate(RewardPopupTemplates::kPopup);
    });
    engine().Scenes().LoadScene(0);
    StepFrames(3);

    auto glyph = [](const char* name, const char* text) { return Sprite::Glyph(name, text, {128, 128}); };
    auto coin = Features::GameCurrency::CreatePersistenceCurrency<Features::GameCurrency>("Coin", "coin", {}, {});
    auto star = Features::GameCurrency::CreatePersistenceCurrency<Features::GameCurrency>("Star", "star", {}, {});
    auto coins = std::make_shared<CurrencyReward>(coin, 250);
    coins->overrideIcon = glyph("shot.coin", "\xF0\x9F\xAA\x99");
    auto stars = std::make_shared<CurrencyReward>(star, 1);
    stars->overrideIcon = glyph("shot.star", "\xE2\xAD\x90");
    auto hearts = std::make_shared<Emberlane::UnlimitedHeart>();
    hearts->icon = glyph("shot.heart", "\xE2\x9D\xA4\xEF\xB8\x8F");
    hearts->durationInSeconds = 1800;
    // Eight entries, one of them null and several pointing at the same reward object. The null
    // must take no slot, while a repeated pointer must still get a slot of its own, which leaves
    // 7.
    std::vector<std::shared_ptr<IRewardable>> rewards = {coins, stars, hearts, coins, stars, nullptr, hearts, coins};
    ShowRewards::ShowRewardPopup::Show(rewards);
    StepFrames(2);

    auto image = Shot("reward-popup");
    // The wide tolerance leaves room for the dimming that the popup lays over the backdrop.
    EXPECT_TRUE(Near(image.ColorAt(8, 8), kBackdrop, 0.12f)) << "dimmed backdrop outside the panel";
    const Color panel = image.ColorAt(65, 600);
    EXPECT_GT(panel.r, 0.85f) << "the cream panel";
    EXPECT_GT(panel.g, 0.8f);
    // An icon slot shows neither the slot's plain colour nor the panel's.
    int drawn = 0;
    // Visits nine slot centres: x is 145, 270 or 395, and y is 287, 432 or 577.
    for (int row = 0; row < 3; ++row)
        for (int x : {kWidth / 2 - 125, kWidth / 2, kWidth / 2 + 125}) {
            const int y = 287 + row * 145;
            const Color c = image.ColorAt(x, y);
            // Adds 1 when the pixel matches neither plain colour. The last row holds one reward,
            // so two of its three points must add 0.
            drawn += !Near(c, Color::Hex(0xF3E2C7), 0.03f) && !Near(c, Color::Hex(0xFFF6E6), 0.03f);
        }
    EXPECT_EQ(drawn, 7) << "rows of 3, 3 and 1";
    EXPECT_EQ(Testing::LabelFit::Report(engine(), ShowRewards::ShowRewardPopup::Instance()->gameObject()), "");
}

}  // namespace
}  // namespace Zorvik
