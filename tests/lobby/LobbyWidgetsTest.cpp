/*
 * The real widget tree is built over a small test world, then driven through currencies, reward
 * managers and taps, and checked through label texts, red dots, analytics bodies and log lines.
 * Services and saved values are put in place before Build, because the widgets look for them once
 * they run. The pointers to those services stay null in tests that leave them out, which is how
 * the last test covers a lobby without them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/widgets/CurrentLevelTxt.h"
#include "lobby/widgets/DailyRewardRedNoti.h"
#include "lobby/widgets/LobbyWidgets.h"
#include "lobby/widgets/StarChestRedNoti.h"
#include "lobby/widgets/StarChestStatusTxt.h"
#include "lobby/widgets/TrackedButton.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "platform/base/Log.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/review/StoreReviewPlatform.h"
#include "platform/object/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "play/player/LevelProgress.h"
#include "services/analytics/Analytics.h"
#include "tests/support/MetaWorld.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Platform::LogCapture;
using Testing::AdsRewardsPackage;
using Testing::MetaWorld;
using Testing::DailyRewardManager;
using Testing::StarChestManager;

// The lobby's widgets built by LobbyWidgets::Build under a fixture object,
// over the services the test makes (or leaves out).
class LobbyWidgetsTest : public ::testing::Test {
protected:
    // The echo switch is static and shared by all tests, so the destructor turns it back on.
    // Messages are still examined through the log member.
    LobbyWidgetsTest() { Platform::Log::SetEchoToStderr(false); }
    ~LobbyWidgetsTest() override { Platform::Log::SetEchoToStderr(true); }

    // Install takes ownership of the client; the pointer kept here only lets DesignEvents read
    // what was sent. The client goes in before the component that sends through it.
    void WithAnalytics() {
        analytics = &world.engine().Service<Platform::AnalyticsPlatform>().Install(
            std::make_unique<Platform::LocalAnalyticsClient>(world.engine()));
        world.engine().CreateObject("Analytics").AddComponent<Analytics>();
    }
    // The tests count on these figures: a chest goal of 60 stars, one free daily reward, and two
    // advert rewards after it.
    void WithServices() {
        WithAnalytics();
        chest = &world.Chest(60, 2, {MetaWorld::Coins(world.coin, 5), MetaWorld::Coins(world.coin, 6)});
        daily = &world.Daily({MetaWorld::Package(MetaWorld::Coins(world.coin, 50),
                                                 {AdsRewardsPackage(MetaWorld::Coins(world.coin, 100), 1),
                                                  AdsRewardsPackage(MetaWorld::Coins(world.coin, 200), 1)})});
    }
    // Sets root, which the lookup helpers below dereference, so it must run before them. The three
    // frames give the new widgets time to start and update before the first check.
    void Build() {
        auto& fixture = world.engine().CreateObject("LobbyFixture");
        root = &LobbyWidgets::Build(world.engine(), fixture.transform());
        world.StepFrames(3);
    }
    // Passing true includes inactive objects. The result is dereferenced unchecked, so the tree
    // must hold a T.
    template <class T>
    T& Find() {
        return *root->GetComponentInChildren<T>(true);
    }
    // Looks for the dot among the button's direct children, whether it is shown or not. If there
    // is none, the test is marked failed and root is returned merely to give the caller a valid
    // reference.
    Platform::GameObject& Dot(const char* button) {
        for (auto* b : root->GetComponentsInChildren<Platform::Button>(true))
            if (b->gameObject().Name() == button)
                for (auto* child : b->transform().Children())
                    if (child->gameObject().Name() == "RedNoti") return child->gameObject();
        ADD_FAILURE() << "no red dot on " << button;
        return *root;
    }
    Platform::Button* ButtonNamed(const char* name) {
        for (auto* b : root->GetComponentsInChildren<Platform::Button>(true))
            if (b->gameObject().Name() == name) return b;
        return nullptr;
    }
    // Keeps the order of sending, so a test can note the size beforehand and find its new events
    // from that index on. Without analytics the result is empty.
    std::vector<std::string> DesignEvents() {
        std::vector<std::string> out;
        if (analytics)
            for (const auto& body : analytics->Bodies())
                if (body.find("\"type\":\"design\"") != std::string::npos) out.push_back(body);
        return out;
    }

    // Comes before world so that it exists while the world is built and while it is torn down.
    LogCapture log;
    MetaWorld world;
    Platform::LocalAnalyticsClient* analytics = nullptr;
    StarChestManager* chest = nullptr;
    DailyRewardManager* daily = nullptr;
    Platform::GameObject* root = nullptr;
};

TEST_F(LobbyWidgetsTest, TheLevelLabelShowsTheNextLevelToPlay) {
    // The stored counter is one behind the label: 7 gives "Level 8".
    ZKit::SaveLoad::Save(LevelProgress::kCounterKey, 7);
    Build();
    EXPECT_EQ(Find<CurrentLevelTxt>().GetComponent<Platform::TextLabel>()->Text(), "Level 8");
}

TEST_F(LobbyWidgetsTest, RedDotsAppearAndClearWithWhatTheyPointAt) {
    WithServices();
    Build();
    auto& dailyDot = Dot("DailyRewardButton");
    auto& chestDot = Dot("StarChestButton");
    EXPECT_TRUE(dailyDot.ActiveSelf()) << "the free reward waits";
    EXPECT_FALSE(chestDot.ActiveSelf());

    ASSERT_TRUE(daily->ClaimFreeReward());
    world.StepFrames(1);
    EXPECT_FALSE(dailyDot.ActiveSelf());
    // One star short of the goal of 60, so the dot must stay hidden until the single star added
    // below.
    world.star->ChangeValue(59);
    world.StepFrames(1);
    EXPECT_FALSE(chestDot.ActiveSelf());
    world.star->ChangeValue(1);
    world.StepFrames(1);
    EXPECT_TRUE(chestDot.ActiveSelf()) << "the goal is reached";
    ASSERT_TRUE(chest->ClaimReward());
    world.StepFrames(1);
    EXPECT_FALSE(chestDot.ActiveSelf());
}

TEST_F(LobbyWidgetsTest, TheStarChestStatusFollowsTheChest) {
    WithServices();
    world.star->ChangeValue(40);
    Build();
    auto& status = *Find<StarChestStatusTxt>().GetComponent<Platform::TextLabel>();
    EXPECT_EQ(status.Text(), "40/60");
    world.star->ChangeValue(5);
    // No frame is stepped between the change and this check, so the label must update within the
    // change itself; the red dots are given a frame.
    EXPECT_EQ(status.Text(), "45/60");
    // 45 and 20 make 65; the claim takes 60 and the label shows the remaining 5.
    world.star->ChangeValue(20);
    ASSERT_TRUE(chest->ClaimReward());
    EXPECT_EQ(status.Text(), "5/60");
}

TEST_F(LobbyWidgetsTest, TrackedButtonsAndDailyClaimsSendTheirEvents) {
    WithServices();
    Build();
    struct Case {
        const char* name;
        const char* event;
        int taps;  // the review prompt covers the screen after the first
    };
    // The rate button has to be last, since its prompt would cover the buttons after it.
    const Case buttons[] = {{"StarChestButton", LobbyWidgets::kStarChestEvent, 2},
                            {"DailyRewardButton", LobbyWidgets::kDailyRewardEvent, 2},
                            {"RateUsButton", LobbyWidgets::kRateUsEvent, 1}};
    for (auto [name, event, taps] : buttons) {
        SCOPED_TRACE(name);
        const auto before = DesignEvents().size();
        // The search omits true, so only close buttons on display are tapped. The first pass also
        // closes what the previous button left open.
        for (int i = 0; i < taps; ++i) {
            // Close whatever the last tap opened, so the button is reachable.
            for (auto* b : root->GetComponentsInChildren<Platform::Button>())
                if (b->gameObject().Name() == "CloseButton") world.Tap(b);
            world.Tap(ButtonNamed(name));
        }
        const auto events = DesignEvents();
        // Stopping here on a wrong count also keeps back() from being called on an empty list.
        ASSERT_EQ(events.size(), before + static_cast<std::size_t>(taps)) << "one event per click";
        EXPECT_EQ(events.back(), std::string(R"({"name":")") + event + R"(","type":"design"})");
    }
    auto& review = dynamic_cast<Platform::LocalStoreReview&>(
        world.engine().Service<Platform::StoreReviewPlatform>().Client());
    EXPECT_EQ(review.Requests(), 1) << "the rate button asks for a review";
    // The claims go straight to the manager, so these events come from the claims and not from a
    // tap. The free reward lands at index before, the adverts at the two after it, numbered from
    // 1.
    const auto before = DesignEvents().size();
    ASSERT_TRUE(daily->ClaimFreeReward());
    ASSERT_TRUE(daily->WatchAdForReward());
    ASSERT_TRUE(daily->WatchAdForReward());
    const auto events = DesignEvents();
    ASSERT_EQ(events.size(), before + 3);
    EXPECT_EQ(events[before], R"({"name":"DailyFreeReward","type":"design"})");
    EXPECT_EQ(events[before + 2], R"({"name":"DailyAdReward_2","type":"design"})") << "the second advert reward";
}

TEST_F(LobbyWidgetsTest, EveryWidgetToleratesMissingServicesAndLogsOnce) {
    Build();
    world.StepFrames(30);
    EXPECT_FALSE(Dot("DailyRewardButton").ActiveSelf());
    EXPECT_FALSE(Dot("StarChestButton").ActiveSelf());
    EXPECT_EQ(Find<StarChestStatusTxt>().GetComponent<Platform::TextLabel>()->Text(), "");
    world.Tap(ButtonNamed("StarChestButton"));
    // Repeated taps and some sixty frames give each widget many chances to complain again; exactly
    // one line is accepted from each.
    world.Tap(ButtonNamed("StarChestButton"));
    world.StepFrames(30);
    for (const char* who : {"DailyRewardRedNoti", "StarChestRedNoti", "StarChestStatusTxt", "LobbyAnalyticHandler",
                            "TrackedButton \"LobbyStarChest\""}) {
        int lines = 0;
        // rfind with position 0 matches only at the start of the line, and the comparison adds 1
        // or 0 to the count.
        for (const auto& l : log.Lines()) lines += l.text.rfind(std::string(who) + ": no ", 0) == 0;
        EXPECT_EQ(lines, 1) << who;
    }
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Emberlane
