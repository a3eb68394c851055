/*
 * Drives start-up frame by frame on a headless engine and checks what can be seen from outside:
 * the scene it ends in, the frame the banner is asked for, the notice shown when the first scene
 * does not load, and the stored sound switches. Core, economy and services are installed in that
 * order, and a level counter, where a case has one, is stored before scene 0 is loaded. Two tests
 * use the fixture's own engine; the other two build a fresh one in the test body.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include <cmath>

#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/audio/SoundManager.h"
#include "platform/cloud/CloudStoreService.h"
#include "play/PlayInstaller.h"
#include "play/boot/Boot.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "services/ServicesInstaller.h"
#include "services/notify/NotifyPopupManager.h"
#include "services/notify/OneButtonPopup.h"
#include "tests/support/EngineTest.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// A log line together with the frame and active scene at the moment it was written, which the text
// alone would not tell.
struct Stamp {
    long frame;
    std::string scene;
    std::string text;
};

class GameBootTest : public Zorvik::Platform::Testing::EngineTest {
protected:
    GameBootTest() {
        Zorvik::CoreInstaller::Install(engine(), PlayInstaller::BootDriver());
        Zorvik::EconomyInstaller::Install(engine());
        Zorvik::ServicesInstaller::Install(engine());
        // Both scenes have empty builders, since only their names and indices matter here. The
        // indices start at 1 because the first-scene test waits for a build index above 0.
        for (auto [name, index] : {std::pair{"GamePlayScene", 1}, {"LobbyScene", 2}})
            engine().Scenes().Register(name, index, [](Engine&) {});
        // The sink captures this, so it must be gone before the fixture is; the destructor removes
        // it by the number kept here.
        sink_ = Log::AddSink([this](const LogLine& l) {
            stamps.push_back({engine().Time().frameCount, engine().Scenes().ActiveScene().name, l.text});
        });
    }
    ~GameBootTest() override { Log::RemoveSink(sink_); }

    // Runs start-up until a first game scene is active.
    std::string Start(std::optional<int> counter) {
        // Without a value the key is not written at all, which is a different start from a stored
        // 0.
        if (counter) engine().Service<CloudStoreService>().Store().SetInt(Boot::kLevelCounterKey, *counter);
        engine().Scenes().LoadScene(0);
        // Gives up after 600 frames, ten seconds at 60 frames a second, so a start-up that never
        // leaves the boot scene yields "(none)" rather than hanging the run.
        for (int i = 0; i < 600; ++i) {
            StepFrame();
            const auto& name = engine().Scenes().ActiveScene().name;
            if (name == "GamePlayScene" || name == "LobbyScene") return name;
        }
        return "(none)";
    }
    // Returns the earliest match, or null if no line contains the text. The pointer leads into
    // stamps, so a line logged later can invalidate it when the vector grows.
    const Stamp* Find(std::string_view text) const {
        for (auto& s : stamps)
            if (s.text.find(text) != std::string::npos) return &s;
        return nullptr;
    }
    std::vector<Stamp> stamps;

private:
    int sink_;
};

// A missing counter, 0 and 1 lead to the game scene; 2 and 57 lead to the lobby.
TEST_F(GameBootTest, FirstSceneFollowsTheLevelCounter) {
    struct Case {
        const char* name;
        std::optional<int> counter;
        const char* scene;
    };
    const Case cases[] = {
        {"no counter", std::nullopt, "GamePlayScene"}, {"0", 0, "GamePlayScene"}, {"1", 1, "GamePlayScene"},
        {"2", 2, "LobbyScene"},                        {"57", 57, "LobbyScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so neither a stored counter nor an active scene carries over
        // from the one before.
        Zorvik::Platform::Testing::HeadlessEngine fresh;
        Engine& e = fresh.engine();
        Zorvik::CoreInstaller::Install(e, PlayInstaller::BootDriver());
        Zorvik::EconomyInstaller::Install(e);
        Zorvik::ServicesInstaller::Install(e);
        for (auto [name, index] : {std::pair{"GamePlayScene", 1}, {"LobbyScene", 2}})
            e.Scenes().Register(name, index, [](Engine&) {});
        if (c.counter) e.Service<CloudStoreService>().Store().SetInt(Boot::kLevelCounterKey, *c.counter);
        e.Scenes().LoadScene(0);
        for (int i = 0; i < 600 && e.Scenes().ActiveScene().buildIndex <= 0; ++i) fresh.StepFrame();
        EXPECT_EQ(e.Scenes().ActiveScene().name, c.scene);
    }
}

TEST_F(GameBootTest, BannerIsAskedForOneFrameInBeforeTheLoad) {
    auto* ads = dynamic_cast<LocalAdsClient*>(&engine().Service<AdsMediation>().Client());
    ASSERT_NE(ads, nullptr);
    // The empty entry stands for frame 0, so the name pushed during frame n lands at index n.
    std::vector<std::string> sceneOfFrame{""};
    auto watch = engine().EveryUpdate().Subscribe(
        [&](const long&) { sceneOfFrame.push_back(engine().Scenes().ActiveScene().name); });
    ASSERT_EQ(Start(std::nullopt), "GamePlayScene");
    const Stamp* finish = Find("Ads Service Initialisation complete");
    ASSERT_NE(finish, nullptr);
    auto shows = ads->TimesOf("Show footer_banner");
    ASSERT_FALSE(shows.empty());
    // Turns seconds into a frame number at 60 frames a second. Rounding absorbs floating-point
    // error: 0.0499 s gives 2.994, which becomes frame 3 where a plain cast would give 2.
    const auto bannerFrame = static_cast<std::size_t>(std::lround(shows.front() * 60.0));
    ASSERT_LT(bannerFrame + 1, sceneOfFrame.size());
    EXPECT_EQ(sceneOfFrame[bannerFrame], "Boot") << "asked for while the boot scene is up";
    EXPECT_EQ(sceneOfFrame[bannerFrame + 1], "Boot") << "the load it starts is done a frame later";
    // Start returns straight after the frame in which the game scene became active. The update of
    // that same frame still saw "Boot", which is why the entry checked above and this count agree.
    EXPECT_EQ(engine().Time().frameCount, static_cast<long>(bannerFrame) + 1);
}

TEST_F(GameBootTest, AFirstSceneThatFailsToLoadShowsThatTheGameCouldNotStart) {
    using Zorvik::Utilities::NotifyPopup::NotifyPopupManager;
    Zorvik::Platform::Testing::HeadlessEngine fresh;  // no "GamePlayScene" registered: its load fails
    Engine& e = fresh.engine();
    Zorvik::CoreInstaller::Install(e, PlayInstaller::BootDriver());
    Zorvik::EconomyInstaller::Install(e);
    Zorvik::ServicesInstaller::Install(e);
    e.Scenes().LoadScene(0);
    fresh.StepFrames(300);
    EXPECT_EQ(e.Scenes().ActiveScene().name, "Boot");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The game could not start: its first scene \"GamePlayScene\" did not load"));

    NotifyPopupManager* notices = NotifyPopupManager::Instance();
    ASSERT_NE(notices, nullptr);
    auto* popup = notices->GetOneButtonPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().ActiveInHierarchy());
    EXPECT_EQ(popup->messageText->Text(), "The game could not start.");
    // Calls the handler directly with an empty event, so no pointer position or hit test is
    // involved.
    popup->button->OnPointerClick(PointerEventData{});
    EXPECT_TRUE(e.QuitRequested()) << "its button ends the run";
}

TEST_F(GameBootTest, StoredSoundSwitchesApplyOnceTheSceneHasLoaded) {
    struct Case {
        const char* name;
        std::optional<int> music, sfx;
        bool musicOn, sfxOn;
    };
    // Only a stored 0 turns a switch off; a missing key counts as on, as do 7 and -3.
    const Case cases[] = {
        {"music 0, sfx missing", 0, std::nullopt, false, true},
        {"both missing", std::nullopt, std::nullopt, true, true},
        {"sfx 0", 1, 0, true, false},
        {"a value other than 0 or 1 counts as on", 7, -3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored, otherwise "missing" would read an old value.
        engine().Prefs().DeleteAll();
        if (c.music) engine().Prefs().SetInt("Music", *c.music);
        if (c.sfx) engine().Prefs().SetInt("SFX", *c.sfx);
        Boot::Setting();
        auto& sound = engine().Service<SoundManager>();
        EXPECT_EQ(sound.MusicMuted(), !c.musicOn);
        EXPECT_EQ(sound.MusicVolume(), c.musicOn ? 1.f : 0.f);
        EXPECT_EQ(sound.SfxMuted(), !c.sfxOn);
        EXPECT_EQ(sound.SfxVolume(), c.sfxOn ? 1.f : 0.f);
    }
    // The last case left the music on, so the mute found at the end must come from start-up
    // itself.
    engine().Prefs().DeleteAll();
    engine().Prefs().SetInt("Music", 0);
    ASSERT_EQ(Start(std::nullopt), "GamePlayScene");
    // One more frame, because the switches are applied after the scene has loaded and Start
    // returns as soon as it is active.
    StepFrame();
    EXPECT_TRUE(engine().Service<SoundManager>().MusicMuted()) << "applied after the first scene loaded";
}

}  // namespace
}  // namespace Emberlane
