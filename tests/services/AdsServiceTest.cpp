/*
 * Drives AdsService against the local adverts client and follows requests over time: retries, the
 * blocker, completion streams, reloads and the confirmation popup. Most tests start with InitAds,
 * make a request, step the engine and then compare the client's record of calls, the log and the
 * service's own flags. Delays run on the engine's clock, so nothing happens until frames are
 * stepped. Calls and log lines pile up within a test, which is why many checks take a count
 * beforehand or clear the log first.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sdk/GameConstants.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsRuntime.h"
#include "services/ads/AdsService.h"
#include "services/notify/AdsConfirmPopup.h"
#include "tests/services/ServicesTest.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Utilities::Ads {
namespace {

using namespace Platform;
using ::Zorvik::Testing::ServicesTest;

// The game's own placements.
constexpr const char* kBanner = GameConstants::FOOTER_BANNER_PLACEMENT;
constexpr const char* kInterstitial = GameConstants::INTERSTITIAL_ADS;
constexpr const char* kRewardA = "reward_a";
constexpr const char* kRewardB = "reward_b";

// Gives the same answer and reason each time it is asked. An empty optional stands for having no
// opinion.
class FixedPolicy final : public IAdBlockerPolicy {
public:
    FixedPolicy(std::optional<bool> opinion, std::string reason) : opinion_(opinion), reason_(std::move(reason)) {}
    std::optional<bool> ShouldBlockAds() override { return opinion_; }
    std::string GetBlockReason() override { return reason_; }

private:
    std::optional<bool> opinion_;
    std::string reason_;
};

class AdsServiceTest : public ServicesTest {
protected:
    LocalAdsClient& InitAds(AdsMode mode = AdsMode::Fill) {
        auto& c = InstallAds(mode);
        client = &c;
        AdsService::Initialize();
        // The client finishes starting after some frames, so this steps until it has, with a cap
        // of 120 so that a start that never ends cannot hang the test.
        for (int i = 0; i < 120 && !c.Initialised(); ++i) StepFrame();
        return c;
    }
    // Unscaled time, because a shown advert sets the time scale to 0 and scaled time would stand
    // still behind it.
    double Now() { return engine().Time().unscaledTime; }
    // Loads a rewarded placement (the stand-in loads it when first asked).
    void Ready(const std::string& placement) {
        AdsService::CanShowAds(placement);
        StepSeconds(0.6);
        // An ASSERT in a helper leaves only the helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(AdsService::CanShowAds(placement));
    }
    // Steps until the given number of seconds has passed since t0. The optional callback runs
    // after each frame with the elapsed time, including the last frame, which may lie slightly
    // past the limit.
    void RunUntil(double t0, double seconds, const std::function<void(double)>& each = {}) {
        while (Now() - t0 < seconds) {
            StepFrame();
            if (each) each(Now() - t0);
        }
    }

    LocalAdsClient* client = nullptr;
};

// A banner asked for with retries, against when it becomes available. Times
// are seconds after the first request.
TEST_F(AdsServiceTest, BannerTimeline) {
    // One banner scenario: when the advert can be had, what the test does meanwhile, the times at
    // which Show must reach the client and whether the banner is up at the end.
    struct Case {
        const char* name;
        std::optional<double> availableAfter;  // nothing: never
        std::optional<double> hideAt;
        std::optional<double> askAgainAt;
        std::vector<double> tries;
        bool upAtEnd;
    };
    // The first request plus seven retries 5 s apart: 7 * 5 = 35, eight tries in all.
    const std::vector<double> sevenRetries = {0, 5, 10, 15, 20, 25, 30, 35};
    // The available-after-12 case is refused at 0, 5 and 10 and succeeds at 15, so the list stops
    // there. The last case tries at once on the second request, at 1 s, but adds no 6 or 11, which
    // shows that no second chain was started.
    const Case cases[] = {
        {"available at once", 0.0, {}, {}, {0}, true},
        {"available after 12 s: up at the try of 15 s", 12.0, {}, {}, {0, 5, 10, 15}, true},
        {"available after 36 s: seven retries, the last at 35 s", 36.0, {}, {}, sevenRetries, false},
        {"never available", {}, {}, {}, sevenRetries, false},
        {"hidden at 7 s: the retries end", {}, 7.0, {}, {0, 5}, false},
        {"asked again at 1 s while retrying: still one chain", {}, {}, 1.0, {0, 1, 5, 10, 15, 20, 25, 30, 35},
         false},
    };
    auto& ads = InitAds();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases run on one service, so each gets a placement of its own and starts with an
        // empty call record.
        const std::string placement = "banner_" + std::to_string(n++);
        auto script = AdPlacementScript::For(placement, AdsMode::Fill);
        // Guards the setup: the script made from this name must be a banner, or the case would
        // measure another format.
        ASSERT_EQ(script.format, AdFormat::Banner);
        // No time given means that the placement is never filled; the 0 on the next line then has
        // no effect.
        script.fill = c.availableAfter.has_value();
        script.availableAfter = c.availableAfter.value_or(0);
        ads.Script(placement, script);
        log.Clear();

        const double t0 = Now();
        AdsService::ShowBanner(placement, true);
        bool hidden = false, askedAgain = false;
        // 45 s is 10 s past the last expected retry, so an eighth retry at 40 s would show up as
        // an extra entry.
        RunUntil(t0, 45, [&](double t) {
            // The callback runs every frame, so the flags make sure that hiding and asking again
            // each happen once.
            if (c.hideAt && !hidden && t >= *c.hideAt) {
                hidden = true;
                AdsService::HideBanner(placement, false);
            }
            if (c.askAgainAt && !askedAgain && t >= *c.askAgainAt) {
                askedAgain = true;
                AdsService::ShowBanner(placement, true);
            }
        });

        std::vector<double> tries;
        // The client records engine times; taking t0 away gives seconds after the request, to
        // compare with the table.
        for (double t : ads.TimesOf("Show " + placement)) tries.push_back(t - t0);
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(tries.size(), c.tries.size());
        for (std::size_t i = 0; i < tries.size(); ++i) EXPECT_NEAR(tries[i], c.tries[i], 0.05) << "try " << i;
        EXPECT_EQ(AdsService::IsBannerShowing(), c.upAtEnd);
        EXPECT_EQ(ads.BannerUp(placement), c.upAtEnd);
        // A refusal is logged once per request; the retries log nothing.
        int refusals = 0;
        for (auto& line : log.Lines()) refusals += line.text == "Banner ad is not ready " + placement;
        // A request met at once logs no refusal and any other logs one; an empty optional never
        // equals 0.0, so the never-available cases count as refused. Asking again adds one more,
        // so that case expects 1 + 1 = 2.
        EXPECT_EQ(refusals, (c.availableAfter == 0.0 ? 0 : 1) + (c.askAgainAt ? 1 : 0));
        // Takes the banner down so that the showing flag starts low in the next case.
        AdsService::HideBanner(placement, true);
    }
}

TEST_F(AdsServiceTest, TheEmptyBannerPlacementDoesNothingAtAll) {
    auto& ads = InitAds();
    const auto calls = ads.Calls().size();
    log.Clear();
    AdsService::ShowBanner("", true);
    AdsService::HideBanner("", false);
    // Retries were asked for and a chain lasts 35 s, so 40 s is enough to prove that none was
    // started.
    StepSeconds(40);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ads.Calls().size(), calls);
    EXPECT_FALSE(AdsService::IsBannerShowing());
}

TEST_F(AdsServiceTest, HidingBannersKeepsTheFlagUntilTheLastActiveOneGoes) {
    auto& ads = InitAds();
    AdsService::ShowBanner("banner_a", false);
    AdsService::ShowBanner("banner_b", false);
    ASSERT_TRUE(AdsService::IsBannerShowing());

    // Hiding an unknown placement is still passed on to the client, but it must not lower the flag
    // while banner_a and banner_b are active.
    AdsService::HideBanner("banner_never_shown", false);
    EXPECT_EQ(ads.CountOf("Hide banner_never_shown"), 1);
    EXPECT_TRUE(AdsService::IsBannerShowing());
    // With the second argument true the client is told to destroy the banner. The flag stays up,
    // because banner_b remains.
    AdsService::HideBanner("banner_a", true);
    EXPECT_EQ(ads.CountOf("Hide banner_a destroy"), 1);
    EXPECT_TRUE(AdsService::IsBannerShowing());

    AdsService::ShowBanner("banner_c", false);
    log.Clear();
    AdsService::HideAllActiveBanners(false);
    EXPECT_FALSE(AdsService::IsBannerShowing());
    EXPECT_EQ(ads.CountOf("Hide banner_b"), 1);
    EXPECT_EQ(ads.CountOf("Hide banner_c"), 1);
    // Lists only the banners still active, in the order they were shown; banner_a is gone because
    // it was hidden above.
    EXPECT_TRUE(log.Contains("Hiding all active banners : banner_b /banner_c /"));
    StepFrame();
    EXPECT_FALSE(ads.BannerUp("banner_b"));
}

TEST_F(AdsServiceTest, TheBlockerIsAskedOnEveryBannerAndInterstitialRequestButNotForRewarded) {
    auto& ads = InitAds();
    // Loaded before the log is cleared, so that nothing logged while loading counts below.
    Ready(kRewardA);
    auto countStatus = [this](const char* line) {
        int n = 0;
        for (auto& l : log.Lines()) n += l.text == line;
        return n;
    };
    constexpr const char* kAllowed = "[AdBlocker] Status: ALLOWED - Reason: Ads are enabled";
    constexpr const char* kBlocked = "[AdBlocker] Status: BLOCKED - Reason: no ads bought";
    log.Clear();
    AdsService::ShowBanner(kBanner, false);
    AdsService::ShowInterstitialAds(kInterstitial);
    AdsService::ShowRewardAds(kRewardA);
    // Three requests but two status lines: the rewarded one does not ask the blocker.
    EXPECT_EQ(countStatus(kAllowed), 2);
    EXPECT_EQ(AdsService::NumOfInterstitialAdsShown(), 1);

    // Ends the running advert and removes the banner, so that the second half starts with nothing
    // on the screen.
    ads.FinishShowing(AdShowResult::Completed);
    AdsService::HideBanner(kBanner, true);
    auto policy = std::make_shared<FixedPolicy>(true, "no ads bought");
    AdsService::GetAdBlocker().AddPolicy(policy);
    Ready(kRewardA);
    log.Clear();
    // The banner was already shown in the first half, so the checks below compare with this count
    // and not with 0.
    const int bannerShows = ads.CountOf(std::string("Show ") + kBanner);
    AdsService::ShowBanner(kBanner, true);
    AdsService::ShowInterstitialAds(kInterstitial);
    AdsService::ShowRewardAds(kRewardA);
    EXPECT_EQ(countStatus(kBlocked), 2);
    EXPECT_TRUE(log.Contains("Banner ad is blocked by blocker."));
    EXPECT_EQ(ads.CountOf(std::string("Show ") + kBanner), bannerShows);
    // Still the 1 from the first half: a blocked interstitial does not count.
    EXPECT_EQ(AdsService::NumOfInterstitialAdsShown(), 1);
    EXPECT_EQ(ads.Showing(), kRewardA);  // rewarded adverts ignore the blocker
    // Longer than a full chain of 35 s, as the banner was asked for with retries.
    StepSeconds(40);
    EXPECT_EQ(ads.CountOf(std::string("Show ") + kBanner), bannerShows);  // no retry for a blocked banner
}

// How a shown rewarded advert ends, and what the completion streams and the
// client then see. Two flows wait on the advert's placement, one on another;
// an advert that does not complete is told on the other stream.
TEST_F(AdsServiceTest, CompletionStreamReachesEachSubscriberOfItsPlacementOnceAndReloadsAfterTheHandlers) {
    // One way for an advert to end: the function end brings it about, published says whether it
    // counts as completed, and logLine is the warning expected, or null for no check.
    struct Case {
        const char* name;
        bool showFails;
        std::function<void(LocalAdsClient&)> end;
        bool published;
        const char* logLine;
    };
    const Case cases[] = {
        {"watched to the end", false,
         [this](LocalAdsClient& c) { StepSeconds(c.ScriptFor(kRewardA).playSeconds + 0.1); }, true,
         nullptr},
        {"completed by the client", false,
         [](LocalAdsClient& c) { c.FinishShowing(AdShowResult::Completed); }, true, nullptr},
        {"skipped by the client", false,
         [](LocalAdsClient& c) { c.FinishShowing(AdShowResult::Skipped); }, false, nullptr},
        {"closed with the overlay's button before the end", false,
         [this](LocalAdsClient&) {
             StepSeconds(1);
             auto* overlay = engine().FindFirstActive<AdOverlay>();
             // Inside a lambda the assertion only leaves the lambda, which is enough to keep the
             // null pointer from being used.
             ASSERT_NE(overlay, nullptr);
             Tap(overlay->CloseButton()->gameObject());
         },
         false, nullptr},
        {"failed to show", true, [](LocalAdsClient&) {}, false,
         "Ad failed: reward_a : The advert could not be displayed"},
    };
    auto& ads = InitAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the current script and changes one field, keeping the play and load times. Every
        // case writes showFails, so a value from an earlier case cannot linger.
        auto script = ads.ScriptFor(kRewardA);
        script.showFails = c.showFails;
        ads.Script(kRewardA, script);
        Ready(kRewardA);
        log.Clear();

        std::vector<std::string> heard;
        // How many reloads had been asked for at the moment each handler ran.
        std::vector<int> loadsWhenHeard;
        // Counted after Ready, so that loads made while preparing the advert are left out.
        const int loadsBefore = ads.CountOf(std::string("Load ") + kRewardA);
        // Declared after the two lists its handlers write to, so it is destroyed before them.
        CompositeSubscription subs;
        for (const char* who : {"first", "second"})
            AdsService::OnAdsComplete()
                .Where([](const std::string& p) { return p == kRewardA; })
                .Subscribe([&, who](const std::string&) {
                    heard.push_back(who);
                    loadsWhenHeard.push_back(ads.CountOf(std::string("Load ") + kRewardA) - loadsBefore);
                })
                .AddTo(subs);
        AdsService::OnAdsComplete()
            .Where([](const std::string& p) { return p == kRewardB; })
            .Subscribe([&](const std::string&) { heard.push_back("other placement"); })
            .AddTo(subs);
        AdsService::OnAdsNotCompleted()
            .Subscribe([&](const std::string& p) { heard.push_back("not completed " + p); })
            .AddTo(subs);

        EXPECT_TRUE(AdsService::ShowAds(kRewardA));
        c.end(ads);
        // The reload comes after the handlers, so some frames pass before it is counted.
        StepFrames(2);

        // A completed advert reaches both subscribers in the order they subscribed, and neither
        // the other placement's handler nor the other stream. Any other end reaches only the
        // stream for adverts not completed, once.
        EXPECT_EQ(heard, (c.published ? std::vector<std::string>{"first", "second"}
                                      : std::vector<std::string>{std::string("not completed ") + kRewardA}));
        // Zero in both entries proves that the reload waits until each handler has run.
        if (c.published) EXPECT_EQ(loadsWhenHeard, (std::vector<int>{0, 0}));
        // One reload follows however the advert ended, a failure to show included.
        EXPECT_EQ(ads.CountOf(std::string("Load ") + kRewardA) - loadsBefore, 1);
        EXPECT_FALSE(ads.Showing().has_value());
        if (c.logLine) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logLine));
        // Each ending must set the game running again, since the time scale is 0 while an advert
        // shows.
        EXPECT_EQ(engine().Time().timeScale, 1);
    }
}

TEST_F(AdsServiceTest, ForceCompleteReachesEverySubscriberOfThePlacementWithoutShowingOrReloading) {
    auto& ads = InitAds();
    const auto calls = ads.Calls().size();
    std::vector<std::string> heard;
    CompositeSubscription subs;
    AdsService::OnAdsComplete().Subscribe([&](const std::string& p) { heard.push_back("1:" + p); }).AddTo(subs);
    AdsService::OnAdsComplete().Subscribe([&](const std::string& p) { heard.push_back("2:" + p); }).AddTo(subs);
    AdsService::ForceComplete(kRewardB);
    // No frame is stepped before this check: ForceComplete publishes during the call itself, in
    // the order of subscription.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:reward_b", "2:reward_b"}));
    StepSeconds(1);
    // The full record of calls has not grown after a second, which rules out a show and a reload
    // together.
    EXPECT_EQ(ads.Calls().size(), calls);
}

TEST_F(AdsServiceTest, TheStreamServesSubscribersMadeBeforeTheServiceStarts) {
    std::vector<std::string> heard;
    // Subscribed before InitAds on purpose: starting the service must not replace the stream and
    // lose this handler.
    auto sub = AdsService::OnAdsComplete().Subscribe([&](const std::string& p) { heard.push_back(p); });
    auto& ads = InitAds();
    Ready(kRewardA);
    AdsService::ShowAds(kRewardA);
    ads.FinishShowing(AdShowResult::Completed);
    StepFrame();
    EXPECT_EQ(heard, std::vector<std::string>{kRewardA});
}

TEST_F(AdsServiceTest, AFailedLoadIsRetriedEveryFiveSecondsWithOneChainPerPlacement) {
    auto& ads = InitAds(AdsMode::NoFill);
    const double t0 = Now();
    // This first load is begun by the client itself, so it does not appear as a Load call; the
    // entries counted below are the retries.
    EXPECT_FALSE(AdsService::CanShowAds(kRewardA));  // the client starts loading it
    RunUntil(t0, 17);
    std::vector<double> loads;
    for (double t : ads.TimesOf(std::string("Load ") + kRewardA)) loads.push_back(t - t0);
    const double loadTime = ads.ScriptFor(kRewardA).loadSeconds;
    ASSERT_EQ(loads.size(), 3u);
    // Each round is one failed load followed by the retry delay, so the times are multiples of
    // their sum. With a load of 0.5 s and a delay of 5 s they would be 5.5, 11 and 16.5, all three
    // within the 17 s.
    for (std::size_t i = 0; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i], static_cast<double>(i + 1) * (loadTime + AdsService::kLoadRetryDelay), 0.05);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad failed: reward_a : No fill"));
    EXPECT_TRUE(log.Contains("Retry load ad: reward_a"));

    // Two failures reported together start one retry.
    auto& listener = *engine().Service<AdsRuntime>().instance;
    // The failures are handed straight to the service's listener, both within one frame, without
    // the client taking part. The second must join the chain already waiting for reward_b, so a
    // single load follows.
    listener.OnLoadAdFail(kRewardB, AdError{"timeout"});
    listener.OnLoadAdFail(kRewardB, AdError{"timeout"});
    // Slightly more than one delay: long enough for the first retry and too short for another.
    StepSeconds(AdsService::kLoadRetryDelay + 0.1);
    EXPECT_EQ(ads.CountOf(std::string("Load ") + kRewardB), 1);
}

TEST_F(AdsServiceTest, InterstitialsCountTheRequestsThatPassTheGatesAndEveryShowIsReloaded) {
    auto& ads = InitAds();
    EXPECT_EQ(AdsService::NumOfInterstitialAdsShown(), 0);
    // No Ready call is needed here, as the local client can show its first interstitial straight
    // away; the one load counted below is therefore the reload after showing.
    AdsService::ShowInterstitialAds(kInterstitial);
    EXPECT_EQ(AdsService::NumOfInterstitialAdsShown(), 1);
    EXPECT_EQ(ads.Showing(), kInterstitial);
    EXPECT_EQ(engine().Time().timeScale, 0);  // the game waits behind the advert
    StepSeconds(ads.ScriptFor(kInterstitial).playSeconds + 0.1);
    EXPECT_EQ(engine().Time().timeScale, 1);
    EXPECT_EQ(ads.CountOf(std::string("Load ") + kInterstitial), 1);

    // Asked again before the reload has answered: the client refuses, the
    // request still counts, and the refusal asks for a load again.
    AdsService::ShowInterstitialAds(kInterstitial);
    // The count goes up to 2 though nothing is on the screen, because it counts requests let
    // through and not adverts seen.
    EXPECT_EQ(AdsService::NumOfInterstitialAdsShown(), 2);
    EXPECT_FALSE(ads.Showing().has_value());
    // The load asked for after the refusal is made by the next frame, not within the request
    // itself.
    StepFrame();
    EXPECT_EQ(ads.CountOf(std::string("Load ") + kInterstitial), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad failed: interstitial : The advert is not ready"));
}

TEST_F(AdsServiceTest, WithTheConfirmationThePopupAsksFirstAndClosesOnItsPlacementsCompletion) {
    auto& ads = InitAds();
    // The confirmation popup belongs to the notice manager, so the manager must exist before
    // ShowAds is called with confirmation.
    auto& manager = MakeManager();
    auto* popup = manager.GetAdsConfirmPopup();
    ASSERT_NE(popup, nullptr);
    Ready(kRewardA);
    bool cancelled = false;
    // With true as the second argument ShowAds only opens the popup; the advert waits for
    // WatchAds, and the callback runs if the player cancels.
    AdsService::ShowAds(kRewardA, true, [&] { cancelled = true; });
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_FALSE(ads.Showing().has_value());
    popup->Cancel();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());

    AdsService::ShowAds(kRewardA, true, {});
    // Another placement's completion must leave the popup open; only the one it was opened for
    // closes it.
    AdsService::ForceComplete(kRewardB);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    AdsService::ForceComplete(kRewardA);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());

    AdsService::ShowAds(kRewardA, true, {});
    // Agreeing closes the popup and starts the advert in the same call, with no frame stepped in
    // between.
    popup->WatchAds();
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(ads.Showing(), kRewardA);
}

}  // namespace
}  // namespace Zorvik::Utilities::Ads
