/*
 * Works the piggy bank's panel the way a player does, by tapping its buttons, and reads the
 * outcome from labels, balances, toasts and the rewards popup. The fixture sets up the notices,
 * the popup and a local advert client first; a test then makes the bank and opens the panel over
 * it, in that order. A free entry withdraws on the tap itself, while an advert entry withdraws
 * only when the advert it asked for has completed. The later tests go through the ways in which
 * that completion can be absent, come late or belong to somebody else.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/ui/RewardIconUI.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/piggybank/ui/PiggyBankCurrentAmountUI.h"
#include "features/piggybank/ui/PiggyBankDepositUI.h"
#include "features/piggybank/ui/PiggyBankSliderUI.h"
#include "features/piggybank/ui/PiggyBankTemplates.h"
#include "features/piggybank/ui/PiggyBankWithdrawPartUI.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/TextLabel.h"
#include "services/ads/AdsService.h"
#include "services/notify/NotifyPopupManager.h"
#include "services/notify/NotifyPopupTemplates.h"
#include "services/notify/Toast.h"
#include "services/notify/TwoButtonsPopup.h"
#include "tests/support/FullBoosterReward.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/ShownToasts.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::PiggyBank::UI::PiggyBankSliderUI;
using Features::PiggyBank::UI::PiggyBankTemplates;
using Features::PiggyBank::UI::PiggyBankWithdrawItemUI;
using Features::PiggyBank::UI::PiggyBankWithdrawPartUI;
using Features::Rewards::ShowRewards::ShowRewardPopup;
using Platform::LogCapture;
using Testing::MetaWorld;
using Testing::PiggyBankManager;
using Testing::PurchaseType;
using Testing::WithdrawOption;
using Utilities::Ads::AdsService;
using Utilities::NotifyPopup::NotifyPopupManager;

// The bonus may be null, which makes an option that pays the milestone alone. The default
// placement has to stay the same as the one in WatchAdvert, or the scripted advert would not be
// the one the entry asks for.
WithdrawOption Option(PurchaseType type, int multiplier, std::shared_ptr<Features::Rewards::IRewardable> bonus,
                      std::string placement = "withdraw") {
    WithdrawOption o;
    o.purchaseType = type;
    o.multiplier = multiplier;
    o.reward = std::move(bonus);
    o.adPlacement = std::move(placement);
    return o;
}

// The bank's screen from its template over a bank of milestones 100, 250
// and 500 with the local advert stand-in, the notices and the rewards popup.
class PiggyBankWidgetsTest : public ::testing::Test {
protected:
    // The order matters: the notice templates are registered before the manager is created by
    // name, and the advert client is installed before AdsService starts.
    PiggyBankWidgetsTest() {
        Platform::Log::SetEchoToStderr(false);
        auto& e = world.engine();
        Utilities::NotifyPopup::NotifyPopupTemplates::Register(e);
        e.Instantiate(Utilities::NotifyPopup::NotifyPopupTemplates::kManager);
        e.Instantiate(Features::Rewards::RewardPopupTemplates::kPopup);
        // The mediation takes over the client, so the fixture keeps only a plain pointer to it,
        // for use while the engine lives.
        ads = &e.Service<Platform::AdsMediation>().Install(
            std::make_unique<Platform::LocalAdsClient>(e, Platform::AdsMode::Fill));
        AdsService::Initialize();
        // The client becomes ready over several frames; the limit of 120 keeps one that never does
        // from hanging the test.
        for (int i = 0; i < 120 && !ads->Initialised(); ++i) world.StepFrames(1);
    }
    ~PiggyBankWidgetsTest() override { Platform::Log::SetEchoToStderr(true); }

    // The default options: free x1 with 5 stars, advert x2 with 10 stars.
    PiggyBankManager& MakeBank(std::vector<WithdrawOption> options = {}) {
        // An empty list stands for the default options, so a bank without any option cannot be
        // made through this helper.
        if (options.empty())
            options = {Option(PurchaseType::Free, 1, MetaWorld::Coins(world.star, 5)),
                       Option(PurchaseType::WatchAds, 2, MetaWorld::Coins(world.star, 10))};
        return world.Bank(MetaWorld::BankConfig(std::move(options)));
    }
    Platform::GameObject& Open() {
        auto made = world.engine().Instantiate(PiggyBankTemplates::kPanel);
        made->SetActive(true);
        // Gives the widgets two frames to start and fill in their texts before a test reads them.
        world.StepFrames(2);
        return *made;
    }
    static std::string TextOf(Platform::GameObject& root, const char* name) {
        for (auto* label : root.GetComponentsInChildren<Platform::TextLabel>(true))
            if (label->gameObject().Name() == name) return label->Text();
        // Keeps a label that is not there apart from one that is there but empty.
        return "<none>";
    }
    static std::vector<PiggyBankWithdrawItemUI*> Items(Platform::GameObject& panel) {
        std::vector<PiggyBankWithdrawItemUI*> out;
        for (auto& i : panel.GetComponentInChildren<PiggyBankWithdrawPartUI>()->Items()) out.push_back(i.Get());
        return out;
    }
    // An entry carries both buttons and shows one of them, so the one in use is found by whether
    // the free button is active.
    static Platform::Button* ButtonOf(PiggyBankWithdrawItemUI* item) {
        return item->freeBtn.Get()->gameObject().ActiveSelf() ? item->freeBtn.Get() : item->watchAdsBtn.Get();
    }
    static std::vector<bool> Enabled(Platform::GameObject& panel) {
        std::vector<bool> out;
        for (auto* item : Items(panel)) out.push_back(ButtonOf(item)->Interactable());
        return out;
    }
    std::vector<std::string> Toasts() { return Zorvik::Testing::ShownToasts(world.engine().GetWorld()); }
    std::string Bonus(int stars) { return MetaWorld::Coins(world.star, stars)->Description(); }
    bool RewardPopupShown() { return ShowRewardPopup::Instance()->gameObject().ActiveSelf(); }
    // The short texts of the rewards the popup shows, in order.
    static std::vector<std::string> RewardPopupTexts() {
        std::vector<std::string> out;
        for (auto* icon : ShowRewardPopup::Instance()->gameObject().GetComponentsInChildren<Features::Rewards::RewardIconUI>())
            if (!icon->gameObject().IsDestroying()) out.push_back(icon->description.Get()->Text());
        return out;
    }
    void Tap(Platform::GameObject& root, const char* buttonName) {
        for (auto* b : root.GetComponentsInChildren<Platform::Button>())
            if (b->gameObject().Name() == buttonName) return world.Tap(b);
        // FAIL leaves only this helper; the calling test runs on with the failure recorded.
        FAIL() << buttonName;
    }
    // Presses the entry's advert button and lets the advert end as told.
    void WatchAdvert(PiggyBankWithdrawItemUI* item, Platform::AdShowResult result, bool showFails = false) {
        const std::string placement = "withdraw";
        // Starts from the present script and sets showFails on every call, so a failure asked for
        // by one case does not carry over to the next.
        auto script = ads->ScriptFor(placement);
        script.showFails = showFails;
        ads->Script(placement, script);
        // The answer is not used. The 40 frames after the call leave time for an advert on this
        // placement to get ready before the tap.
        AdsService::CanShowAds(placement);
        world.StepFrames(40);
        world.Tap(item->watchAdsBtn.Get());
        world.StepFrames(2);
        // An advert that fails to show has nothing to finish, so with showFails the result passed
        // in plays no part.
        if (!showFails && ads->Showing()) ads->FinishShowing(result);
        world.StepFrames(3);
    }

    LogCapture log;
    MetaWorld world;
    Platform::LocalAdsClient* ads = nullptr;
};

TEST_F(PiggyBankWidgetsTest, TheScreenShowsTheBankAndFollowsIt) {
    auto& bank = MakeBank();
    // 90 lies below the first milestone of 100, so both entries must be disabled and the payout
    // must read 0.
    bank.Accumulate(90);
    auto& panel = Open();
    EXPECT_EQ(TextOf(panel, "CurrentAmount"), "90");
    EXPECT_EQ(TextOf(panel, "DepositText"), "Deposit 10 " + world.star->IconText());
    EXPECT_EQ(TextOf(panel, "OutputText"), "+ 1 " + world.coin->IconText());
    auto* slider = panel.GetComponentInChildren<PiggyBankSliderUI>();
    EXPECT_EQ(slider->InstantiatedMilestones().size(), 3u);
    EXPECT_EQ(slider->GetValue(), 90);
    auto items = Items(panel);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->multiplierText.Get()->Text(), "x1");
    EXPECT_EQ(items[1]->multiplierText.Get()->Text(), "x2");
    EXPECT_TRUE(items[0]->freeBtn.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(items[0]->watchAdsBtn.Get()->gameObject().ActiveSelf());
    EXPECT_TRUE(items[1]->watchAdsBtn.Get()->gameObject().ActiveSelf());
    EXPECT_EQ(Enabled(panel), (std::vector<bool>{false, false})) << "below the first milestone";
    EXPECT_EQ(items[0]->amountText.Get()->Text(), "0 " + world.coin->IconText() + " + " + Bonus(5));

    // 90 + 170 = 260 passes the milestone of 250. No frame is stepped before the checks, so the
    // open panel has to follow the bank's change at once.
    bank.Accumulate(170);
    EXPECT_EQ(TextOf(panel, "CurrentAmount"), "260");
    EXPECT_EQ(slider->GetValue(), 260);
    EXPECT_EQ(Enabled(panel), (std::vector<bool>{true, true}));
    EXPECT_EQ(items[0]->amountText.Get()->Text(), "250 " + world.coin->IconText() + " + " + Bonus(5))
        << "the payout follows the milestone reached";
    // The multiplier applies to the milestone only: 250 x 2 = 500, while the bonus stays at the 10
    // stars of the option.
    EXPECT_EQ(items[1]->amountText.Get()->Text(), "500 " + world.coin->IconText() + " + " + Bonus(10));
}

TEST_F(PiggyBankWidgetsTest, AConfirmedDepositToldByAToast) {
    struct Case {
        const char* name;
        int stars, inBank;
        std::string toast;
        int bankAfter;
    };
    // A deposit costs 10 stars and adds 1. With 9 stars or with 500 in the bank it is refused, and
    // the toast then carries the bank's own message after the prefix.
    const std::vector<Case> cases = {
        {"enough stars", 10, 0, "Deposit successful", 1},
        {"too few", 9, 0, "Deposit failed: Not enough Star to deposit", 0},
        {"a full bank", 10, 500, std::string("Deposit failed: ") + PiggyBankManager::kFullMessage, 500},
    };
    auto& bank = MakeBank();
    auto& panel = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bank.ResetPiggyBank();
        bank.Accumulate(c.inBank);
        world.star->ChangeValue(c.stars - world.star->Value());
        Tap(panel, "DepositButton");
        auto* confirm = NotifyPopupManager::Instance()->GetTwoButtonsPopup();
        // The question is asked in all the cases, also where the deposit cannot succeed; the
        // refusal shows only after the yes.
        ASSERT_TRUE(confirm->gameObject().ActiveSelf());
        world.Tap(confirm->yesBtn.Get());
        EXPECT_EQ(Toasts().back(), c.toast);
        EXPECT_EQ(bank.CurrentAmount().Value(), c.bankAfter);
        // Lets this case's toast run out, so that the next case does not begin with it on the
        // screen.
        world.StepFrames(200);
    }
}

TEST_F(PiggyBankWidgetsTest, AFreeWithdrawPaysTheMilestoneAndTheBonus) {
    auto& bank = MakeBank();
    bank.Accumulate(260);
    auto& panel = Open();
    world.Tap(Items(panel)[0]->freeBtn.Get());
    // The payout is the milestone of 250 and not the 260 held; the remaining 10 go with it, which
    // leaves the bank at 0 and both entries disabled again.
    EXPECT_EQ(world.coin->Value(), 250);
    EXPECT_EQ(world.star->Value(), 5);
    EXPECT_EQ(bank.CurrentAmount().Value(), 0);
    EXPECT_TRUE(RewardPopupShown());
    EXPECT_EQ(RewardPopupTexts(), (std::vector<std::string>{"x250", "x5"}));
    EXPECT_EQ(Enabled(panel), (std::vector<bool>{false, false}));
}

// A bonus booster the inventory has no room for is not granted: the popup
// shows the payout alone and one toast names the booster.
TEST_F(PiggyBankWidgetsTest, ABonusWithNoRoomIsToldAndNotShown) {
    // The test keeps its own pointer to the reward so that it can read the count of grants
    // afterwards.
    auto full = std::make_shared<Zorvik::Testing::FullBoosterReward>();
    auto& bank = MakeBank({Option(PurchaseType::Free, 1, full)});
    bank.Accumulate(260);
    auto& panel = Open();
    world.Tap(Items(panel)[0]->freeBtn.Get());
    EXPECT_EQ(world.coin->Value(), 250);
    // A bonus that cannot be granted does not hold up the withdrawal: the milestone is paid and
    // the bank emptied all the same.
    EXPECT_EQ(bank.CurrentAmount().Value(), 0);
    EXPECT_EQ(full->granted, 0);
    EXPECT_TRUE(RewardPopupShown());
    EXPECT_EQ(RewardPopupTexts(), std::vector<std::string>{"x250"});
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You can't hold more Shuffle"});
}

// An advert entry pays only when its own advert completed; another entry on
// the same placement, or a completion nobody here asked for, pays nothing.
TEST_F(PiggyBankWidgetsTest, OnlyTheEntryThatAskedForTheAdvertWithdraws) {
    auto& bank = MakeBank({Option(PurchaseType::WatchAds, 2, nullptr), Option(PurchaseType::WatchAds, 3, nullptr)});
    auto& panel = Open();
    auto items = Items(panel);
    struct Case {
        const char* name;
        Platform::AdShowResult result;
        bool showFails;
        int coins;
    };
    // The completed case has to come last, because the coins are not set back between the cases
    // and the first two expect 0. Its 750 is 250 x 3, the tapped entry's multiplier; the x2 entry
    // on the same placement would have paid 500.
    const Case cases[] = {{"skipped", Platform::AdShowResult::Skipped, false, 0},
                          {"failed to show", Platform::AdShowResult::Completed, true, 0},
                          {"completed", Platform::AdShowResult::Completed, false, 750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.ResetPiggyBank();
        bank.Accumulate(260);
        WatchAdvert(items[1], c.result, c.showFails);
        EXPECT_EQ(world.coin->Value(), c.coins);
    }
    EXPECT_EQ(bank.CurrentAmount().Value(), 0);

    // The bank is filled again so that a withdrawal nobody asked for would show in both the amount
    // and the coins. ForceComplete reports a completion on the placement without any tap before
    // it.
    bank.Accumulate(260);
    AdsService::ForceComplete("withdraw");
    world.StepFrames(2);
    EXPECT_EQ(bank.CurrentAmount().Value(), 260) << "nobody asked";
    EXPECT_EQ(world.coin->Value(), 750);
}

// Two advert options on one placement: however the x2 option's advert ends
// without completing, a full watch for the x3 option pays x3, once.
TEST_F(PiggyBankWidgetsTest, AnAdvertThatDidNotCompleteLeavesNoWaitBehind) {
    auto& bank = MakeBank({Option(PurchaseType::WatchAds, 2, nullptr), Option(PurchaseType::WatchAds, 3, nullptr)});
    auto& panel = Open();
    auto items = Items(panel);
    struct Case {
        const char* name;
        std::function<void()> endFirst;
    };
    const std::vector<Case> cases = {
        {"closed early", [&] { WatchAdvert(items[0], Platform::AdShowResult::Skipped); }},
        {"failed to show", [&] { WatchAdvert(items[0], Platform::AdShowResult::Completed, true); }},
        {"its panel hid while it showed",
         [&] {
             AdsService::CanShowAds("withdraw");
             world.StepFrames(40);
             world.Tap(items[0]->watchAdsBtn.Get());
             world.StepFrames(2);
             ASSERT_TRUE(ads->Showing());
             panel.SetActive(false);
             ads->FinishShowing(Platform::AdShowResult::Completed);
             world.StepFrames(3);
             panel.SetActive(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bank.ResetPiggyBank();
        bank.Accumulate(260);
        // Payouts add up over the cases, so the gain is measured from here.
        const int coins = world.coin->Value();
        c.endFirst();
        // The first advert must leave the amount untouched, otherwise the second entry would have
        // no milestone left to pay from.
        EXPECT_EQ(bank.CurrentAmount().Value(), 260);
        WatchAdvert(items[1], Platform::AdShowResult::Completed);
        // A gain of exactly 250 x 3 = 750. Had the x2 entry still been waiting on the shared
        // placement, this completion would have reached it too and its 500 could have been paid
        // instead or as well.
        EXPECT_EQ(world.coin->Value(), coins + 750);
        EXPECT_EQ(bank.CurrentAmount().Value(), 0);
        // Closes the popup that the payout opened, so that the next case starts from the bare
        // panel.
        ShowRewardPopup::Instance()->Hide();
        world.StepFrames(1);
    }
}

TEST_F(PiggyBankWidgetsTest, ABlankPlacementIsLoggedAndNeverWithdraws) {
    auto& bank = MakeBank({Option(PurchaseType::WatchAds, 1, nullptr, "  ")});
    bank.Accumulate(260);
    auto& panel = Open();
    // The message is already there once the panel is open, before any button is used.
    EXPECT_TRUE(log.Contains(PiggyBankWithdrawItemUI::kBlankPlacement));
    // The handler is called directly, so the result does not hang on whether the button can be
    // pressed. The completion that follows names the same two spaces, and even this exact match
    // must not withdraw.
    Items(panel)[0]->OnWatchAdsBtnClick();
    AdsService::ForceComplete("  ");
    world.StepFrames(3);
    EXPECT_EQ(bank.CurrentAmount().Value(), 260);
}

}  // namespace
}  // namespace Emberlane
