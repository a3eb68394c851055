#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/FeaturesInstaller.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "features/dailyreward/ui/DailyRewardUIController.h"
#include "features/piggybank/PiggyBankManager.h"
#include "features/piggybank/ui/PiggyBankSliderUI.h"
#include "features/starchest/StarChestManager.h"
#include "features/starchest/ui/StarChestPopupUI.h"
#include "lobby/widgets/LobbyWidgets.h"
#include "platform/2d/Camera2D.h"
#include "platform/SceneManager.h"
#include "platform/base/Random.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/RectTransform.h"
#include "services/ServicesInstaller.h"
#include "tests/screens/ScreenTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Features::GameCurrency;
using Zorvik::Features::GameCurrencyManager;
using Zorvik::Features::Rewards::DailyReward::DailyRewardManager;
using Zorvik::Features::Rewards::DailyReward::DailyRewardUIController;
using Zorvik::Features::Rewards::DailyReward::RewardState;
using Zorvik::Features::PiggyBank::PiggyBankManager;
using Zorvik::Features::PiggyBank::UI::PiggyBankSliderUI;
using Zorvik::Features::StarChest::StarChestManager;
using Zorvik::Features::StarChest::UI::StarChestPopupUI;

constexpr Color kBackdrop = Color::Hex(0x3B2A4A);

// The game's start-up on its content into a fixture scene holding the
// lobby's widgets, as a player sees them.
class MetaScreensTest : public Testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Random::Seed(7);  // the same packages and draws on every run
        Zorvik::CoreInstaller::Install(engine());
        Zorvik::EconomyInstaller::Install(engine());
        Zorvik::ServicesInstaller::Install(engine());
        FeaturesInstaller::Install(engine());
        engine().Scenes().Register("GamePlayScene", 1, [](Engine& e) {
            e.CreateObject("Main Camera").AddComponent<Camera2D>().SetBackgroundColor(kBackdrop);
            auto& canvas = e.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            // The currencies' inline icons, as the lobby registers them.
            for (const char* name : {"Coin", "Star"}) {
                std::shared_ptr<GameCurrency> c;
                if (GameCurrencyManager::TryGetCurrencyByName(name, c))
                    e.Service<InlineSprites>().Register(c->iconText, c->Icon());
            }
            LobbyWidgets::Build(e, canvas.transform());
            e.Instantiate(Zorvik::Features::Rewards::RewardPopupTemplates::kPopup);
        });
        engine().Scenes().LoadScene(0);
        for (int i = 0; i < 600 && engine().Scenes().ActiveScene().buildIndex != 1; ++i) StepFrame();
        ASSERT_EQ(engine().Scenes().ActiveScene().buildIndex, 1);
        StepFrames(10);
        ASSERT_NE(StarChestManager::Instance(), nullptr);
        ASSERT_NE(DailyRewardManager::Instance(), nullptr);
        ASSERT_TRUE(DailyRewardManager::Instance()->IsReady());
    }
    void Gain(const char* currency, int amount) {
        std::shared_ptr<GameCurrency> c;
        ASSERT_TRUE(GameCurrencyManager::TryGetCurrencyByName(currency, c));
        c->GainValue(amount, "test");
    }
    Button* Named(const char* name) {
        for (auto* b : world().FindAllActive<Button>())
            if (b->gameObject().Name() == name) return b;
        return nullptr;
    }
    void Tap(Button* button) {
        ASSERT_NE(button, nullptr);
        auto& pointer = engine().Service<ScriptedPointer>();
        pointer.Tap(button->GetComponent<RectTransform>()->ScreenRect().Center());
        while (!pointer.Idle()) StepFrame();
        StepSeconds(0.3);
    }
    void HideRewards() {
        if (auto* popup = Zorvik::Features::Rewards::ShowRewards::ShowRewardPopup::Instance()) popup->Hide();
        StepFrames(2);
    }
    static bool Dimmed(const PixelImage& image) {
        const Color c = image.ColorAt(6, kHeight - 6);
        return c.r < kBackdrop.r * 0.7f && c.b < kBackdrop.b * 0.7f;
    }
};

TEST_F(MetaScreensTest, LobbyWidgetsWithTheirRedDots) {
    Gain("Star", 120);
    StepFrames(2);
    auto image = Shot("lobby-widgets");
    EXPECT_FALSE(Dimmed(image));
    for (const char* button : {"StarChestButton", "DailyRewardButton"}) {
        auto* b = Named(button);
        ASSERT_NE(b, nullptr) << button;
        bool dot = false;
        for (auto* child : b->transform().Children()) dot |= child->gameObject().Name() == "RedNoti" && child->gameObject().ActiveInHierarchy();
        EXPECT_TRUE(dot) << button;
    }
}

TEST_F(MetaScreensTest, StarChestPopup) {
    Gain("Star", 72);
    Tap(Named("StarChestButton"));
    auto* popup = world().FindFirstActive<StarChestPopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->statusTxt.Get()->Text(), "72/100");
    Button* claim = popup->claimButton.Get();
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->Interactable());
    const auto image = Shot("star-chest-popup");
    EXPECT_TRUE(Dimmed(image));
    // The face left of the caption: grey, not the green of a claimable chest.
    const UiRect face = claim->GetComponent<RectTransform>()->ScreenRect();
    const Color c = image.ColorAt(static_cast<int>(face.x + 14), static_cast<int>(face.Center().y));
    EXPECT_LT(std::max({std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)}), 0.03f)
        << c.r << " " << c.g << " " << c.b;
}

TEST_F(MetaScreensTest, DailyRewardPanelWithAClaimedAReadyAndALockedDay) {
    auto& daily = *DailyRewardManager::Instance();
    ASSERT_TRUE(daily.ClaimFreeReward());
    ASSERT_TRUE(daily.WatchAdForReward()) << "every package's first advert reward needs one advert";
    HideRewards();
    Tap(Named("DailyRewardButton"));
    auto* panel = world().FindFirstActive<DailyRewardUIController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->AdRewardItems().size(), 3u);
    EXPECT_EQ(panel->AdRewardItems()[0].Get()->State(), RewardState::Claimed);
    EXPECT_EQ(panel->AdRewardItems()[1].Get()->State(), RewardState::ReadyToClaim);
    EXPECT_EQ(panel->AdRewardItems()[2].Get()->State(), RewardState::Locked);
    EXPECT_EQ(panel->freeRewardUI.Get()->State(), RewardState::Claimed);
    EXPECT_TRUE(Dimmed(Shot("daily-reward-panel")));
}

TEST_F(MetaScreensTest, PiggyBankScreenPastItsFirstMilestone) {
    auto* bank = PiggyBankManager::Instance();
    ASSERT_NE(bank, nullptr) << "made by the boot";
    ASSERT_NE(bank->Config(), nullptr);
    bank->Accumulate(160);
    Tap(Named("PiggyBankButton"));
    auto* slider = world().FindFirstActive<PiggyBankSliderUI>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetValue(), 160);
    EXPECT_TRUE(Dimmed(Shot("piggy-bank")));
}

}  // namespace
}  // namespace Emberlane
