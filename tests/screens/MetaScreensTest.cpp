/*
 * Runs the game's installers and boot, then lands in a small fixture scene that holds the lobby's
 * widgets on a canvas. Tests change state through the managers or Gain(), open a panel by tapping
 * its named button, and compare both the widgets' values and the pixels. The managers are reached
 * through static instances, so SetUp() has to finish before a test touches them. Reward popups
 * raised by a claim are hidden before the next tap or shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/ui/RewardIconUI.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/FeaturesInstaller.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "features/dailyreward/ui/DailyRewardUIController.h"
#include "features/piggybank/PiggyBankManager.h"
#include "features/piggybank/ui/PiggyBankDepositUI.h"
#include "features/piggybank/ui/PiggyBankSliderUI.h"
#include "features/piggybank/ui/PiggyBankWithdrawItemUI.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "services/ServicesInstaller.h"
#include "tests/screens/LabelFit.h"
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
using Zorvik::Features::PiggyBank::UI::PiggyBankDepositUI;
using Zorvik::Features::PiggyBank::UI::PiggyBankSliderUI;
using Zorvik::Features::PiggyBank::UI::PiggyBankWithdrawItemUI;
using Zorvik::Features::StarChest::StarChestManager;
using Zorvik::Features::StarChest::UI::StarChestPopupUI;

// The camera clears to this colour and Dimmed() compares against it, so both follow when it
// changes.
constexpr Color kBackdrop = Color::Hex(0x3B2A4A);

// The game's start-up on its content into a fixture scene holding the
// lobby's widgets, as a player sees them.
class MetaScreensTest : public Testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Seeding comes before the installers so that draws made during start-up are repeatable
        // too; the exact reward amounts expected below depend on it.
        Random::Seed(7);  // the same packages and draws on every run
        Zorvik::CoreInstaller::Install(engine());
        Zorvik::EconomyInstaller::Install(engine());
        Zorvik::ServicesInstaller::Install(engine());
        FeaturesInstaller::Install(engine());
        // Build index 1 is given to the fixture scene before scene 0 is loaded, so when the boot
        // moves on to index 1 it gets this scene.
        engine().Scenes().Register("GamePlayScene", 1, [](Engine& e) {
            e.CreateObject("Main Camera").AddComponent<Camera2D>().SetBackgroundColor(kBackdrop);
            auto& canvas = e.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            // The currencies' inline icons, as the lobby registers them.
            for (const char* name : {"Coin", "Star"}) {
                // The lookup fills c only on success; a currency that is not found is skipped
                // without failing the test.
                std::shared_ptr<GameCurrency> c;
                if (GameCurrencyManager::TryGetCurrencyByName(name, c))
                    e.Service<InlineSprites>().Register(c->iconText, c->Icon());
            }
            LobbyWidgets::Build(e, canvas.transform());
            e.Instantiate(Zorvik::Features::Rewards::RewardPopupTemplates::kPopup);
        });
        engine().Scenes().LoadScene(0);
        // The boot takes a number of frames, so the loop steps until index 1 is active. The limit
        // of 600 makes a stuck boot fail at the assertion below instead of hanging the run.
        for (int i = 0; i < 600 && engine().Scenes().ActiveScene().buildIndex != 1; ++i) StepFrame();
        ASSERT_EQ(engine().Scenes().ActiveScene().buildIndex, 1);
        StepFrames(10);
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use these
        // two instances without checking them again.
        ASSERT_NE(StarChestManager::Instance(), nullptr);
        ASSERT_NE(DailyRewardManager::Instance(), nullptr);
        ASSERT_TRUE(DailyRewardManager::Instance()->IsReady());
    }
    // A failed ASSERT here returns from this helper only, and the calling test carries on.
    void Gain(const char* currency, int amount) {
        std::shared_ptr<GameCurrency> c;
        ASSERT_TRUE(GameCurrencyManager::TryGetCurrencyByName(currency, c));
        c->GainValue(amount, "test");
    }
    // Only active buttons are searched and the first match wins. The result is null when there is
    // none, which Tap() reports as a failure.
    Button* Named(const char* name) {
        for (auto* b : world().FindAllActive<Button>())
            if (b->gameObject().Name() == name) return b;
        return nullptr;
    }
    // Goes through the scripted pointer at the centre of the button's screen rectangle, so
    // whatever covers that point can take the tap. Frames are stepped until the gesture has played
    // out, then 0.3 s more for the panel to open.
    void Tap(Button* button) {
        ASSERT_NE(button, nullptr);
        auto& pointer = engine().Service<ScriptedPointer>();
        pointer.Tap(button->GetComponent<RectTransform>()->ScreenRect().Center());
        while (!pointer.Idle()) StepFrame();
        StepSeconds(0.3);
    }
    // The popup instance may not exist, in which case only the two frames pass. Those frames also
    // let open panels catch up with a claim.
    void HideRewards() {
        if (auto* popup = Zorvik::Features::Rewards::ShowRewards::ShowRewardPopup::Instance()) popup->Hide();
        StepFrames(2);
    }
    // The texts of the piggy bank's withdraw rows, in order.
    std::vector<std::string> WithdrawRows() {
        std::vector<std::string> out;
        for (auto* item : world().FindAllActive<PiggyBankWithdrawItemUI>())
            out.push_back(item->amountText.Get()->Text());
        return out;
    }
    // The short texts under the reward icons below `container`, in order.
    static std::vector<std::string> Amounts(const GameObject& container) {
        std::vector<std::string> out;
        for (auto* ui : container.GetComponentsInChildren<Zorvik::Features::Rewards::RewardIconUI>())
            out.push_back(ui->description.Get() ? ui->description.Get()->Text() : "?");
        return out;
    }
    static bool Dimmed(const PixelImage& image) {
        // Samples near the bottom left corner. For the backdrop 0x3B2A4A, red is 59/255, about
        // 0.23, and blue 74/255, about 0.29, so a dimmed pixel must have red under about 0.16 and
        // blue under about 0.20.
        const Color c = image.ColorAt(6, kHeight - 6);
        return c.r < kBackdrop.r * 0.7f && c.b < kBackdrop.b * 0.7f;
    }
};

TEST_F(MetaScreensTest, LobbyWidgetsWithTheirRedDots) {
    // The chest asks for 100 stars, as the "72/100" in the next test shows, so 120 is enough to
    // make it claimable and light its dot.
    Gain("Star", 120);
    StepFrames(2);
    auto image = Shot("lobby-widgets");
    EXPECT_FALSE(Dimmed(image));
    for (const char* button : {"StarChestButton", "DailyRewardButton"}) {
        auto* b = Named(button);
        ASSERT_NE(b, nullptr) << button;
        bool dot = false;
        // The dot must be active in the hierarchy; a RedNoti child that exists but is switched off
        // does not count.
        for (auto* child : b->transform().Children()) dot |= child->gameObject().Name() == "RedNoti" && child->gameObject().ActiveInHierarchy();
        EXPECT_TRUE(dot) << button;
    }
}

TEST_F(MetaScreensTest, StarChestPopup) {
    // Seventy-two stars leave the chest short of its 100, which is what keeps the claim button
    // disabled and grey below.
    Gain("Star", 72);
    Tap(Named("StarChestButton"));
    auto* popup = world().FindFirstActive<StarChestPopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->statusTxt.Get()->Text(), "72/100");
    ASSERT_NE(popup->rewardContainer.Get(), nullptr);
    EXPECT_EQ(Amounts(*popup->rewardContainer.Get()), (std::vector<std::string>{"x100", "x1", "x2"}))
        << "a single reward shows its amount like the others";
    Button* claim = popup->claimButton.Get();
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->Interactable());
    const auto image = Shot("star-chest-popup");
    EXPECT_TRUE(Dimmed(image));
    EXPECT_EQ(Testing::LabelFit::Report(engine(), popup->gameObject()), "");
    // The face left of the caption: grey, not the green of a claimable chest.
    const UiRect face = claim->GetComponent<RectTransform>()->ScreenRect();
    const Color c = image.ColorAt(static_cast<int>(face.x + 14), static_cast<int>(face.Center().y));
    // The largest difference between two channels measures how far the colour is from grey. A grey
    // has nearly equal channels, while a green would have its g stand well apart from r and b.
    EXPECT_LT(std::max({std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)}), 0.03f)
        << c.r << " " << c.g << " " << c.b;
}

TEST_F(MetaScreensTest, DailyRewardPanelWithAClaimedAReadyAndALockedDay) {
    auto& daily = *DailyRewardManager::Instance();
    // These two claims set up the states checked below: the free reward and the first advert
    // reward are claimed, the second becomes ready, and the third stays locked behind it.
    ASSERT_TRUE(daily.ClaimFreeReward());
    ASSERT_TRUE(daily.WatchAdForReward()) << "every package's first advert reward needs one advert";
    HideRewards();
    Tap(Named("DailyRewardButton"));
    auto* panel = world().FindFirstActive<DailyRewardUIController>();
    ASSERT_NE(panel, nullptr);
    // The size is asserted first because the lines below index the items directly.
    ASSERT_EQ(panel->AdRewardItems().size(), 3u);
    EXPECT_EQ(panel->AdRewardItems()[0].Get()->State(), RewardState::Claimed);
    EXPECT_EQ(panel->AdRewardItems()[1].Get()->State(), RewardState::ReadyToClaim);
    EXPECT_EQ(panel->AdRewardItems()[2].Get()->State(), RewardState::Locked);
    EXPECT_EQ(panel->freeRewardUI.Get()->State(), RewardState::Claimed);
    EXPECT_TRUE(Dimmed(Shot("daily-reward-panel")));
    EXPECT_EQ(Testing::LabelFit::Report(engine(), panel->gameObject()), "");
    ASSERT_NE(panel->adRewardContainer.Get(), nullptr);
    EXPECT_EQ(Amounts(*panel->adRewardContainer.Get()), (std::vector<std::string>{"x100", "x1", "x300"}))
        << "a single reward shows its amount like the others";
}

// The bar under the advert row: the adverts watched out of the row's 1 + 2 + 2,
// filled that far, with a dot at each reward's step.
TEST_F(MetaScreensTest, DailyRewardBarCountsTheAdvertsWatched) {
    auto& daily = *DailyRewardManager::Instance();
    // One advert is watched before the panel opens, so the bar starts at 1/5 with a fill of 0.2.
    ASSERT_TRUE(daily.WatchAdForReward());
    HideRewards();
    Tap(Named("DailyRewardButton"));
    auto* panel = world().FindFirstActive<DailyRewardUIController>();
    ASSERT_NE(panel, nullptr);
    auto* bar = panel->transform().Find("Panel/Milestones");
    ASSERT_NE(bar, nullptr);
    auto* count = bar->Find("Count");
    ASSERT_NE(count, nullptr) << "the bar says what it counts";
    auto* slider = bar->gameObject().GetComponent<Slider>();
    ASSERT_NE(slider, nullptr) << "the bar fills";
    const UiRect track = bar->gameObject().GetComponent<RectTransform>()->ScreenRect();
    // Each dot's centre is turned into a fraction of the track's width, so the check does not
    // depend on the screen's scale. With rewards needing 1, 2 and 2 adverts, the running totals 1,
    // 3 and 5 out of 5 give 0.2, 0.6 and 1.
    std::vector<float> steps;
    for (auto* child : bar->Children())
        if (child->gameObject().Name() == "Step" && child->gameObject().ActiveSelf())
            steps.push_back((child->gameObject().GetComponent<RectTransform>()->ScreenRect().Center().x - track.x) /
                            track.width);
    // This also keeps the index into the three wanted values below within range.
    ASSERT_EQ(steps.size(), 3u);
    const std::array<float, 3> want{0.2f, 0.6f, 1.f};
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], want[i], 0.01f) << i;
    // Each step's picture is the reward its adverts unlock, as on its card.
    const auto& rewards = *daily.GetAdRewards();
    // Counts only the active Step children, so it stays in line with the rewards even though the
    // bar has other children such as Count.
    std::size_t step = 0;
    for (auto* child : bar->Children()) {
        if (child->gameObject().Name() != "Step" || !child->gameObject().ActiveSelf()) continue;
        auto* picture = child->Find("Milestone");
        ASSERT_NE(picture, nullptr);
        ASSERT_LT(step, rewards.size());
        const auto& shown = picture->gameObject().GetComponent<Image>()->GetSprite();
        ASSERT_NE(shown, nullptr);
        // Sprites are compared by catalog key, so two separate sprite objects for the same picture
        // still match.
        EXPECT_EQ(shown->CatalogKey(), rewards[step].Reward()->Icon()->CatalogKey()) << step;
        ++step;
    }
    struct Case {
        const char* count;
        float fill;
    };
    // Each pass checks the bar first and then watches the next advert, so the first pass sees the
    // one watched before the panel opened. After the loop four adverts have been watched, and the
    // label check runs on that state.
    for (const Case& c : {Case{"1/5", 0.2f}, Case{"2/5", 0.4f}, Case{"3/5", 0.6f}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(count->gameObject().GetComponent<TextLabel>()->Text(), c.count);
        EXPECT_NEAR(slider->Value(), c.fill, 1e-4f);
        ASSERT_TRUE(daily.WatchAdForReward());  // the second reward's adverts, one by one
        HideRewards();
    }
    EXPECT_EQ(Testing::LabelFit::Report(engine(), panel->gameObject()), "");
}

TEST_F(MetaScreensTest, PiggyBankScreenPastItsFirstMilestone) {
    auto* bank = PiggyBankManager::Instance();
    ASSERT_NE(bank, nullptr) << "made by the boot";
    ASSERT_NE(bank->Config(), nullptr);
    // The deposit is made before the screen opens, so the slider has to pick up 160 from the
    // bank's state.
    bank->Accumulate(160);
    Tap(Named("PiggyBankButton"));
    auto* slider = world().FindFirstActive<PiggyBankSliderUI>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetValue(), 160);
    EXPECT_TRUE(Dimmed(Shot("piggy-bank")));
    EXPECT_EQ(Testing::LabelFit::Report(engine(), slider->gameObject()), "");
    // The boosters by the names players read elsewhere.
    EXPECT_EQ(WithdrawRows(), (std::vector<std::string>{"100 <sprite name=\"coin\"> + Shuffle x1",
                                                      "200 <sprite name=\"coin\"> + Auto Pack x1"}));
    // What a deposit takes and what it adds, side by side on one line.
    auto* deposit = world().FindFirstActive<PiggyBankDepositUI>();
    ASSERT_NE(deposit, nullptr);
    const UiRect takes = deposit->depositText.Get()->GetComponent<RectTransform>()->ScreenRect();
    const UiRect adds = deposit->outputText.Get()->GetComponent<RectTransform>()->ScreenRect();
    // Equal centre heights put both texts on one line, and the first one's right edge may touch
    // but not pass the second one's left edge.
    EXPECT_FLOAT_EQ(takes.Center().y, adds.Center().y);
    EXPECT_LE(takes.x + takes.width, adds.x);
    // Full, the bank pays its largest amounts: still one line a row.
    bank->Accumulate(bank->MaxPossibleAccumulation());
    StepFrames(2);
    Shot("piggy-bank-full");
    EXPECT_EQ(Testing::LabelFit::Report(engine(), slider->gameObject()), "");
    EXPECT_EQ(WithdrawRows(), (std::vector<std::string>{"500 <sprite name=\"coin\"> + Shuffle x1",
                                                      "1000 <sprite name=\"coin\"> + Auto Pack x1"}));
}

}  // namespace
}  // namespace Emberlane
