/*
 * Drives the daily reward panel as a player would, tapping claim buttons and letting adverts end,
 * and compares what it shows with the coins, toasts and saved values that result. The fixture
 * builds a world, its reward manager and a scripted advert client before the panel, and frames are
 * stepped after opening so that the panel has settled before it is read. Taps act on the manager
 * through the panel, and the outcome is read back as texts, item states, milestones and the bar. A
 * derived fixture swaps in rewards that refuse to be granted, and the last test builds its own
 * world to change the saved day under an open panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "features/dailyreward/SavedDailyRewardData.h"
#include "features/dailyreward/ui/AdRewardProgressBar.h"
#include "features/dailyreward/ui/DailyRewardTemplates.h"
#include "features/dailyreward/ui/DailyRewardUIController.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "services/ads/AdsService.h"
#include "services/notify/NotifyPopupTemplates.h"
#include "tests/support/FullBoosterReward.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/ShownToasts.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::Rewards::DailyReward::AdRewardProgressBar;
using Features::Rewards::DailyReward::DailyAdRewardItemUI;
using Features::Rewards::DailyReward::DailyRewardTemplates;
using Features::Rewards::DailyReward::DailyRewardUIController;
using Features::Rewards::DailyReward::RewardState;
using Platform::LogCapture;
using Testing::AdsRewardsPackage;
using Testing::DailyRewardManager;
using Testing::MetaWorld;
using Utilities::Ads::AdsService;

constexpr double kJan1 = 1'767'225'600.0;

// The panel over one package: 50 free coins, then adverts for 100 (1
// advert), 200 (2) and 300 (2) coins, with the local advert stand-in.
class DailyRewardPanelTest : public ::testing::Test {
protected:
    using Packages = std::vector<std::shared_ptr<Testing::DailyRewardPackage>>;

    static Packages OnePackage(MetaWorld& world) {
        return {MetaWorld::Package(MetaWorld::Coins(world.coin, 50),
                                   {AdsRewardsPackage(MetaWorld::Coins(world.coin, 100), 1),
                                    AdsRewardsPackage(MetaWorld::Coins(world.coin, 200), 2),
                                    AdsRewardsPackage(MetaWorld::Coins(world.coin, 300), 2)})};
    }
    // Takes a function and not finished packages, because the rewards need the world's coin and
    // the world does not exist before the members are built.
    explicit DailyRewardPanelTest(const std::function<Packages(MetaWorld&)>& packages = OnePackage)
        : daily(world.Daily(packages(world))) {
        Platform::Log::SetEchoToStderr(false);
        // The templates are registered before their manager is instantiated from one of them;
        // without this step the refusal toasts would have nothing to show them.
        Utilities::NotifyPopup::NotifyPopupTemplates::Register(world.engine());
        world.engine().Instantiate(Utilities::NotifyPopup::NotifyPopupTemplates::kManager);
        ads = &world.engine().Service<Platform::AdsMediation>().Install(
            std::make_unique<Platform::LocalAdsClient>(world.engine(), Platform::AdsMode::Fill));
        AdsService::Initialize();
        // Waits until the client reports itself initialised, but for 120 frames at most, so a
        // client that never gets there cannot hang the run.
        for (int i = 0; i < 120 && !ads->Initialised(); ++i) world.StepFrames(1);
        panelObject = world.engine().Instantiate(DailyRewardTemplates::kPanel);
        panel = panelObject->GetComponent<DailyRewardUIController>();
    }
    ~DailyRewardPanelTest() override { Platform::Log::SetEchoToStderr(true); }

    void Open() {
        panelObject->SetActive(true);
        world.StepFrames(2);
    }
    DailyAdRewardItemUI& Item(std::size_t i) { return *panel->AdRewardItems().at(i).Get(); }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& item : panel->AdRewardItems()) out.push_back(item.Get()->numAdsToClaimTxt.Get()->Text());
        return out;
    }
    std::vector<RewardState> States() {
        std::vector<RewardState> out;
        for (auto& item : panel->AdRewardItems()) out.push_back(item.Get()->State());
        return out;
    }
    // Adds up the active flags as 0 or 1. The count is 1 on a fresh day and 2 once the first
    // advert reward is claimed.
    int Milestones() {
        int shown = 0;
        for (auto& m : panel->adRewardMilestones.Get()->milestones) shown += m.Get()->gameObject().ActiveSelf();
        return shown;
    }
    std::vector<std::string> Toasts() { return Zorvik::Testing::ShownToasts(world.engine().GetWorld()); }
    // The bar under the row: its count, its fill, and where its shown marks stand.
    struct BarState {
        std::string count;
        float fill;
        std::vector<float> marks;
        // Compares the floats exactly, with no tolerance. A later fill of 2 out of 5 is therefore
        // checked by itself with EXPECT_FLOAT_EQ.
        bool operator==(const BarState&) const = default;
    };
    BarState Bar() {
        auto* bar = panelObject->GetComponentInChildren<AdRewardProgressBar>(true);
        BarState s{bar->countText.Get()->Text(), bar->fill.Get()->Value(), {}};
        for (auto& mark : bar->marks)
            if (mark.Get()->gameObject().ActiveSelf()) s.marks.push_back(mark.Get()->AnchorMin().x);
        return s;
    }
    // Presses item i's claim button and lets the stand-in's advert end as told.
    void WatchAdvert(std::size_t i, Platform::AdShowResult result, bool showFails = false) {
        const std::string placement = Item(i).AdPlacement();
        auto script = ads->ScriptFor(placement);
        // Written on every call, so a failure scripted for one case does not carry over into the
        // next.
        script.showFails = showFails;
        ads->Script(placement, script);
        // The request and the 40 frames come before the tap, to give the client time to have an
        // advert ready.
        AdsService::CanShowAds(placement);
        world.StepFrames(40);
        // Counted just before the tap, since one test may show the same placement several times.
        // The count must rise by one even when the show is scripted to fail.
        const int shows = ads->CountOf("Show " + placement);
        world.Tap(Item(i).claimButton.Get());
        EXPECT_EQ(ads->CountOf("Show " + placement), shows + 1) << "the advert was asked for";
        world.StepFrames(2);
        // A show that fails leaves no advert on screen to end, so a result is handed over only
        // while one is up.
        if (!showFails && ads->Showing()) ads->FinishShowing(result);
        world.StepFrames(3);
    }

    // Declared first, so it is already capturing while the world is built and is destroyed after
    // the world is gone.
    LogCapture log;
    MetaWorld world;
    // Bound in the constructor's initialiser list from a call on world, so world must stay
    // declared above it.
    DailyRewardManager& daily;
    Platform::LocalAdsClient* ads = nullptr;
    Platform::Handle<Platform::GameObject> panelObject;
    DailyRewardUIController* panel = nullptr;
};

TEST_F(DailyRewardPanelTest, OpeningShowsTheDayWithOneMilestone) {
    Open();
    auto* free = panel->freeRewardUI.Get();
    EXPECT_EQ(free->State(), RewardState::ReadyToClaim);
    EXPECT_FALSE(free->countdownText.Get()->gameObject().ActiveSelf()) << "no countdown while waiting";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0/1", "0/2", "0/2"}));
    EXPECT_EQ(States(), (std::vector<RewardState>{RewardState::ReadyToClaim, RewardState::Locked, RewardState::Locked}));
    EXPECT_EQ(Milestones(), 1);
    // The day asks for 1 + 2 + 2 = 5 adverts, and a mark stands where each reward is complete:
    // 1/5, 3/5 and 5/5 of the bar.
    EXPECT_EQ(Bar(), (BarState{"0/5", 0.f, {0.2f, 0.6f, 1.f}}));
    EXPECT_EQ(Item(0).AdPlacement(), "reward_daily_reward_1");
    EXPECT_EQ(Item(2).AdPlacement(), "reward_daily_reward_3");
}

TEST_F(DailyRewardPanelTest, TheFreeClaimStartsTheCountdownRefreshedEverySecond) {
    Open();
    auto* free = panel->freeRewardUI.Get();
    world.Tap(free->claimButton.Get());
    EXPECT_EQ(world.coin->Value(), 50);
    EXPECT_EQ(free->State(), RewardState::Claimed);
    const std::string first = free->countdownText.Get()->Text();
    EXPECT_NE(first.find(":"), std::string::npos);
    // 70 frames carry the clock past a whole second, so the text has to change if the countdown is
    // refreshed as it should be.
    world.StepFrames(70);
    EXPECT_NE(free->countdownText.Get()->Text(), first) << "a second later";
    EXPECT_FALSE(free->claimButton.Get()->Interactable());
}

// How an advert of the first item ends: only a completed one counts and grants.
TEST_F(DailyRewardPanelTest, OnlyACompletedAdvertGrants) {
    struct Case {
        const char* name;
        Platform::AdShowResult result;
        bool showFails;
        int coins;
    };
    // Here coins is the balance after the case, not the gain. The cases share one open panel, so
    // the order matters: the first two must leave item 0 unclaimed for the completed advert to
    // grant its 100.
    const Case cases[] = {{"skipped", Platform::AdShowResult::Skipped, false, 0},
                          {"failed to show", Platform::AdShowResult::Completed, true, 0},
                          {"completed", Platform::AdShowResult::Completed, false, 100}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchAdvert(0, c.result, c.showFails);
        EXPECT_EQ(world.coin->Value(), c.coins);
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1/1", "0/2", "0/2"}));
    EXPECT_EQ(States(), (std::vector<RewardState>{RewardState::Claimed, RewardState::ReadyToClaim, RewardState::Locked}));
    EXPECT_EQ(Milestones(), 2);
    EXPECT_EQ(Bar().count, "1/5");
    WatchAdvert(1, Platform::AdShowResult::Completed);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1/1", "1/2", "0/2"})) << "one of two: nothing granted yet";
    EXPECT_EQ(Bar().count, "2/5");
    EXPECT_FLOAT_EQ(Bar().fill, 0.4f);
    EXPECT_EQ(world.coin->Value(), 100);
}

TEST_F(DailyRewardPanelTest, ANewDayRebuildsTheRowAndReopeningDoesNotMultiplyReactions) {
    Open();
    // Closes and reopens the panel five times, so that reactions left over from earlier openings
    // would pile up before the single advert below, whose 100 coins must be paid once.
    for (int i = 0; i < 5; ++i) {
        panelObject->SetActive(false);
        world.StepFrames(1);
        panelObject->SetActive(true);
        world.StepFrames(1);
    }
    EXPECT_TRUE(daily.WatchAdForReward());
    EXPECT_EQ(world.coin->Value(), 100) << "granted once";
    world.Tap(panel->freeRewardUI.Get()->claimButton.Get());
    panelObject->SetActive(false);
    // Midnight passes while the panel is closed, so the new day has to appear on reopening. The
    // clock starts half a second short of it so that the day changes during running frames, not in
    // one jump.
    world.clock().Set(kJan1 + 86'400 - 0.5);
    while (world.clock().Now() <= kJan1 + 86'400) world.StepFrames(1);
    panelObject->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(panel->freeRewardUI.Get()->State(), RewardState::ReadyToClaim);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0/1", "0/2", "0/2"}));
    EXPECT_EQ(Milestones(), 1);
}

// The day's gift and first advert reward are two boosters the inventory has
// no room for: each press says so with one toast and takes nothing; the
// advert is not asked for. With room they are granted.
struct FullBoosters {
    // Shared with the package, so a test can switch full and read granted while the panel is
    // running.
    std::shared_ptr<Zorvik::Testing::FullBoosterReward> gift = std::make_shared<Zorvik::Testing::FullBoosterReward>();
    std::shared_ptr<Zorvik::Testing::FullBoosterReward> advertReward =
        std::make_shared<Zorvik::Testing::FullBoosterReward>();
};

// The boosters are made first, the panel's package over them.
class DailyRewardRefusalTest : protected FullBoosters, public DailyRewardPanelTest {
protected:
    // FullBoosters comes first in the base list, so gift and advertReward exist when the other
    // base's constructor calls this function. With the bases swapped it would read members that
    // are not yet constructed.
    DailyRewardRefusalTest()
        : DailyRewardPanelTest([this](MetaWorld& w) {
              return Packages{MetaWorld::Package(gift, {AdsRewardsPackage(advertReward, 1),
                                                        AdsRewardsPackage(MetaWorld::Coins(w.coin, 100), 1)})};
          }) {}
};

TEST_F(DailyRewardRefusalTest, ARewardWithNoRoomIsToldAndAsksForNoAdvert) {
    Open();
    auto* free = panel->freeRewardUI.Get();
    world.Tap(free->claimButton.Get());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You can't hold more Shuffle"});
    EXPECT_FALSE(daily.HasTakenFreeReward());
    EXPECT_EQ(free->State(), RewardState::ReadyToClaim);

    const std::string placement = Item(0).AdPlacement();
    // Asks for the advert ahead of the tap, as WatchAdvert does, so that an advert that is not
    // ready is not what keeps the show count at 0. The frames also clear the first toast, so the
    // same text seen later comes from the second press.
    AdsService::CanShowAds(placement);
    world.StepFrames(150);  // the toast has gone
    ASSERT_EQ(Toasts(), std::vector<std::string>{});
    world.Tap(Item(0).claimButton.Get());
    world.StepFrames(3);
    EXPECT_EQ(ads->CountOf("Show " + placement), 0) << "no advert for a reward that cannot be granted";
    EXPECT_FALSE(ads->Showing());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You can't hold more Shuffle"});
    EXPECT_EQ(daily.CurrentWatchedAdsCount(), 0);
    EXPECT_EQ(States(), (std::vector<RewardState>{RewardState::ReadyToClaim, RewardState::Locked}));
    EXPECT_EQ(gift->granted + advertReward->granted, 0);

    // Makes room while the panel stays open: the same two buttons must now work, so a refusal may
    // not leave them blocked.
    gift->full = advertReward->full = false;
    world.Tap(free->claimButton.Get());
    EXPECT_TRUE(daily.HasTakenFreeReward());
    WatchAdvert(0, Platform::AdShowResult::Completed);
    EXPECT_EQ(gift->granted, 1);
    EXPECT_EQ(advertReward->granted, 1);
    EXPECT_EQ(States(), (std::vector<RewardState>{RewardState::Claimed, RewardState::ReadyToClaim}));
}

// The panel is open on this install's own day, the gift there to claim,
// when a synchronisation brings in the account's day with the gift taken
// (and its coins): the open panel shows the gift taken at once, and a claim
// pays nothing.
TEST(DailyRewardPanelSyncTest, TheDayASynchronisationBringsInShowsInTheOpenPanel) {
    using Saved = Features::Rewards::DailyReward::SavedDailyRewardData;
    LogCapture log;
    MetaWorld world;
    Platform::Testing::TwoInstalls installs(world.engine());
    world.coin->LoadData();
    world.clock().Set(kJan1 + 3600);
    // A package without advert rewards, so the gift is all this day can pay.
    auto& daily = world.Daily({MetaWorld::Package(MetaWorld::Coins(world.coin, 50), {})});
    auto panelObject = world.engine().Instantiate(DailyRewardTemplates::kPanel);
    auto* panel = panelObject->GetComponent<DailyRewardUIController>();
    panelObject->SetActive(true);
    world.StepFrames(2);
    auto* free = panel->freeRewardUI.Get();
    ASSERT_EQ(free->State(), RewardState::ReadyToClaim);

    // Moves on a second, so the other install's values are written later than this one's.
    world.clock().Advance(1);
    auto& other = installs.Other();
    other.SetString(ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(kJan1)));
    // Both resets fall on 1 January, 00:01 there and 01:00 here, so what arrives is another state
    // of the same day and not a new day.
    other.SetString(Saved::kLastDate, Saved::FormatDate(kJan1 + 60));
    other.SetBool(Saved::kFreeClaimed, true);
    other.SetInt(Saved::kLastAd, -1);
    other.SetInt(Saved::kWatchedAds, 0);
    other.SetInt(Saved::kPackage, 0);
    other.SetInt("Coin", 1000);
    installs.BringIn();

    // No frame is stepped here after the bring-in, so the panel cannot lean on a later update to
    // catch up.
    EXPECT_EQ(free->State(), RewardState::Claimed);
    EXPECT_FALSE(free->claimButton.Get()->Interactable());
    EXPECT_TRUE(free->countdownText.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(daily.ClaimFreeReward());
    // A gift paid on top of the account's coins would read 1050. The saved balance is checked as
    // well as the one in memory.
    EXPECT_EQ(world.coin->Value(), 1000);
    EXPECT_EQ(ZKit::SaveLoad::Load("Coin", 0), 1000);
}

}  // namespace
}  // namespace Emberlane
