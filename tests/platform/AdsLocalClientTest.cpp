/*
 * Runs the local adverts client through initialising, loading, showing and hiding, and compares
 * the listener calls it makes with expected journals. A test makes a client in one of three modes,
 * initialises it, loads a placement and shows it, stepping time between the calls because answers
 * come on later frames. Full-screen adverts also stop the engine's time scale and put an overlay
 * in the world, which the tests inspect along with the journal. The recorder is shared by the
 * clients a test makes, so the journal has to be cleared wherever a test wants just the lines of
 * its next step.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/ads/AdBannerStrip.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsMode.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Journal = std::vector<std::string>;

// Turns listener calls into lines of text, so that one comparison covers which calls came, in what
// order and how often. Impressions and payments leave no line, so they cannot upset the exact
// comparisons.
class Recorder final : public IAdsListener {
public:
    Journal journal;
    void OnInitialisationComplete() override { journal.push_back("init complete"); }
    void OnInitialisationFail(const AdError& e) override { journal.push_back("init failed: " + e.description); }
    int CallbackOrder() const override { return 0; }
    void OnLoadAdComplete(const std::string& p) override { journal.push_back("loaded " + p); }
    void OnLoadAdFail(const std::string& p, const AdError& e) override {
        journal.push_back("load failed " + p + ": " + e.description);
    }
    void OnShowAdStart(const std::string& p) override { journal.push_back("start " + p); }
    void OnShowAdClick(const std::string& p) override { journal.push_back("click " + p); }
    void OnShowAdComplete(const std::string& p, AdShowResult r) override {
        journal.push_back("complete " + p + (r == AdShowResult::Completed ? " completed" : " skipped"));
    }
    void OnShowAdFail(const std::string& p, const AdError& e) override {
        journal.push_back("show failed " + p + ": " + e.description);
    }
    void OnAdImpressionRecorded(const std::string&) override {}
    void OnAdPaid(const std::string&, const AdPayment&) override {}
    void OnAdReward(const std::string& p, const AdReward&) override { journal.push_back("reward " + p); }
};

class AdsLocalClientTest : public Testing::EngineTest {
protected:
    // The banner test relies on this size: its strip must be 1080 wide and end at y 1920.
    AdsLocalClientTest() { engine().Service<Input>().SetScreenSize({1080, 1920}); }

    // Replaces the client of an earlier case. The new one is constructed before the old one is
    // destroyed, so two exist for a moment. The recorder stays the same, and so do the lines it
    // already holds.
    LocalAdsClient& Make(AdsMode mode) {
        client = std::make_unique<LocalAdsClient>(engine(), mode);
        client->RegisterListener(recorder);
        return *client;
    }
    // Steps 0.3 seconds, long enough for the answer to arrive, then empties the journal so that
    // tests start without the initialisation lines.
    void Init() {
        client->Initialize(client->ConsentFormProvider(), {});
        StepSeconds(0.3);
        recorder->journal.clear();
    }
    // Waits for the placement's own scripted load time plus 0.05 seconds, so a test that changes
    // the script needs no other wait.
    void Load(const std::string& p) {
        client->Load(p);
        StepSeconds(client->ScriptFor(p).loadSeconds + 0.05);
    }
    Journal& journal() { return recorder->journal; }

    // Declared before the client, so it is destroyed after it and outlives the client's use of it.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<LocalAdsClient> client;
};

TEST(AdsModeTest, ParsesTheThreeModesAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<AdsMode> mode;
    };
    // The match is exact: a capital letter, a hyphen or a trailing space makes the text unknown,
    // and so does no text at all. The modes that parse must also give back the same text as their
    // name.
    const Case cases[] = {{"fill", AdsMode::Fill},   {"nofill", AdsMode::NoFill}, {"offline", AdsMode::Offline},
                          {"", std::nullopt},        {"Fill", std::nullopt},      {"no-fill", std::nullopt},
                          {"fill ", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAdsMode(c.text), c.mode);
        if (c.mode) EXPECT_EQ(AdsModeName(*c.mode), c.text);
    }
}

// What each mode answers, every answer on a later frame than its call.
TEST_F(AdsLocalClientTest, EachModeAnswersOnLaterFrames) {
    struct Case {
        AdsMode mode;
        Journal init, load;
        bool bannerShows;
    };
    // NoFill differs from Offline in its initialisation, which succeeds; just the loads come back
    // empty. Offline fails both, with the same reason.
    const Case cases[] = {
        {AdsMode::Fill, {"init complete"}, {"loaded reward_x"}, true},
        {AdsMode::NoFill, {"init complete"}, {"load failed reward_x: No fill"}, false},
        {AdsMode::Offline, {"init failed: No network connection"}, {"load failed reward_x: No network connection"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AdsModeName(c.mode));
        auto& ads = Make(c.mode);
        journal().clear();
        ASSERT_NE(ads.ConsentFormProvider(), nullptr);
        // Two layers answer two questions: the outer one says whether the callback ran, the inner
        // one whether it brought an error. After a success the outer holds a value and the inner
        // is empty; in Offline mode both are filled.
        std::optional<std::optional<AdError>> done;
        ads.Initialize(ads.ConsentFormProvider(), [&](const std::optional<AdError>& e) { done = e; });
        // Nothing may be reported from inside the call itself, so the journal is still empty
        // before time is stepped.
        EXPECT_TRUE(journal().empty());
        StepSeconds(0.3);
        EXPECT_EQ(journal(), c.init);
        ASSERT_TRUE(done.has_value());
        EXPECT_EQ(done->has_value(), c.mode == AdsMode::Offline);
        // Every full-screen placement was preloaded with the configuration.
        EXPECT_EQ(ads.PlacementState("reward_first") == AdPlacementState::Ready, c.mode == AdsMode::Fill);
        // More time passes before the journal is cleared, so that late lines from initialising do
        // not mix with those of the load below.
        StepSeconds(0.6);

        journal().clear();
        ads.Load("reward_x");
        EXPECT_TRUE(journal().empty());
        StepSeconds(0.6);
        EXPECT_EQ(journal(), c.load);
        EXPECT_EQ(ads.PlacementState("reward_x") == AdPlacementState::Ready, c.mode == AdsMode::Fill);

        // Show can give a null handle when there is no banner, so the handle is tested before it
        // is asked.
        auto banner = ads.Show("footer_banner");
        EXPECT_EQ(banner && banner->IsShowingOrWillShow(), c.bannerShows);
        EXPECT_EQ(ads.BannerUp("footer_banner"), c.bannerShows);
        // Takes the banner down before the next round replaces this client.
        ads.Hide("footer_banner", true);
        StepFrame();
    }
}

TEST_F(AdsLocalClientTest, AFullScreenAdvertStopsTheGameClockUntilItsCountdownEnds) {
    Make(AdsMode::Fill);
    Init();
    Load("reward_x");
    // Half speed instead of the usual 1, so that the check at the end tells a restored time scale
    // from one merely reset to 1.
    engine().SetTimeScale(0.5f);
    journal().clear();

    auto content = client->Show("reward_x");
    ASSERT_TRUE(content && content->IsShowingOrWillShow());
    EXPECT_TRUE(journal().empty());
    // The overlay exists and the clock stands still as soon as Show returns, while the start call
    // to the listener comes later.
    auto* overlay = engine().FindFirstActive<AdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<Canvas>()->SortingOrder(), AdOverlay::kSortingOrder);
    EXPECT_EQ(engine().Time().timeScale, 0);

    const double gameTime = engine().Time().time;
    // Game time stands still during these two seconds, yet the advert's countdown goes on, so it
    // must not run on scaled time.
    StepSeconds(2);
    EXPECT_EQ(engine().Time().time, gameTime);
    EXPECT_EQ(journal(), Journal{"start reward_x"});
    Journal texts;
    // The texts are gathered in one list because the order of the labels does not matter. After 2
    // of the advert's 5 seconds the countdown reads 3.
    for (auto* label : overlay->gameObject().GetComponentsInChildren<TextLabel>()) texts.push_back(label->Text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "reward_x"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Reward in 3"), texts.end());

    // A scene load behind the advert leaves it up.
    engine().Scenes().Register("Level", 0, [](Engine&) {});
    engine().Scenes().LoadScene("Level");
    // Now 2 + 2.9 = 4.9 seconds have passed and the advert is still up. The 0.2 seconds that
    // follow make 5.1 and end it.
    StepSeconds(2.9);
    EXPECT_EQ(client->Showing(), "reward_x");
    StepSeconds(0.2);
    EXPECT_FALSE(client->Showing().has_value());
    EXPECT_EQ(engine().Time().timeScale, 0.5);
    // The reward is reported before the completion, and the start line appears once in spite of
    // the scene load.
    EXPECT_EQ(journal(), (Journal{"start reward_x", "reward reward_x", "complete reward_x completed"}));
    EXPECT_EQ(client->PlacementState("reward_x"), AdPlacementState::NotLoaded);  // to be loaded again
}

TEST_F(AdsLocalClientTest, TheCloseButtonBeforeTheEndSkipsTheAdvert) {
    Make(AdsMode::Fill);
    Init();
    Load("interstitial");
    client->Show("interstitial");
    StepSeconds(1);
    auto* overlay = engine().FindFirstActive<AdOverlay>();
    ASSERT_NE(overlay, nullptr);
    auto& pointer = engine().Service<ScriptedPointer>();
    // The tap goes through the pointer at the button's place on screen, so the layout and the
    // input path are tested along with the click.
    pointer.Tap(overlay->CloseButton()->GetComponent<RectTransform>()->ScreenRect().Center());
    // Leaves a few frames for the tap to be delivered and for the overlay to go.
    StepFrames(4);
    EXPECT_EQ(engine().FindFirstActive<AdOverlay>(), nullptr);
    EXPECT_EQ(engine().Time().timeScale, 1);
    EXPECT_EQ(journal().back(), "complete interstitial skipped");
}

TEST_F(AdsLocalClientTest, RefusedShowsFailOnALaterFrame) {
    struct Case {
        const char* name;
        std::function<void(LocalAdsClient&)> arrange;
        const char* placement;
        const char* failure;
    };
    // In each case Show has to return null at once and give its reason a frame later. The reasons
    // differ, so the arrangement must rule out the others: the first case loads nothing after
    // changing the script, while the other two load reward_x before it is refused.
    const Case cases[] = {
        {"no fill",
         [](LocalAdsClient& c) {
             auto s = c.ScriptFor("reward_x");
             s.fill = false;
             c.Script("reward_x", s);
         },
         "reward_x", "show failed reward_x: The advert is not ready"},
        {"another advert on screen",
         [this](LocalAdsClient& c) {
             // The fixture's Load works on the client that Make just stored, which is the same
             // object as the parameter. Both placements are loaded, so that reward_x is refused
             // for the busy screen and not for being unloaded.
             Load("reward_y");
             Load("reward_x");
             c.Show("reward_y");
             // Lets the start line of reward_y arrive now, before the loop clears the journal.
             // Later it would spoil the comparison with a single failure line.
             StepFrame();
         },
         "reward_x", "show failed reward_x: Another advert is on screen"},
        {"a scripted display failure",
         [this](LocalAdsClient& c) {
             auto s = c.ScriptFor("reward_x");
             s.showFails = true;
             c.Script("reward_x", s);
             Load("reward_x");
         },
         "reward_x", "show failed reward_x: The advert could not be displayed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ads = Make(AdsMode::Fill);
        Init();
        c.arrange(ads);
        journal().clear();
        EXPECT_EQ(ads.Show(c.placement), nullptr);
        EXPECT_TRUE(journal().empty());
        StepFrame();
        EXPECT_EQ(journal(), Journal{c.failure});
        // Ends the advert that the second case leaves on screen, so that the next round finds the
        // screen free.
        ads.FinishShowing(AdShowResult::Skipped);
        StepFrame();
    }
}

TEST_F(AdsLocalClientTest, ABannerIsAStripAcrossTheBottomUntilHidden) {
    Make(AdsMode::Fill);
    Init();
    auto banner = client->Show("footer_banner");
    ASSERT_TRUE(banner && banner->IsShowingOrWillShow());
    auto* strip = engine().FindFirstActive<AdBannerStrip>();
    ASSERT_NE(strip, nullptr);
    auto* rect = strip->gameObject().GetComponentInChildren<Image>()->GetComponent<RectTransform>();
    // Screen y grows downwards, so the bottom edge is the maximum: a strip of the full width whose
    // lower end is at 1920.
    const UiRect screen = rect->ScreenRect();
    EXPECT_FLOAT_EQ(screen.Min().x, 0);
    EXPECT_FLOAT_EQ(screen.Size().x, 1080);
    EXPECT_FLOAT_EQ(screen.Size().y, AdBannerStrip::kHeight);
    EXPECT_FLOAT_EQ(screen.Max().y, 1920);  // screen y runs down
    // Showing a banner that is already up must not stack a second strip.
    client->Show("footer_banner");
    EXPECT_EQ(world().FindAllActive<AdBannerStrip>().size(), 1u);
    client->Hide("footer_banner", false);
    // The handle reports the hiding at once; the strip object itself is looked for after a frame
    // has passed.
    EXPECT_FALSE(banner->IsShowingOrWillShow());
    StepFrame();
    EXPECT_EQ(engine().FindFirstActive<AdBannerStrip>(), nullptr);
}

}  // namespace
}  // namespace Zorvik::Platform
