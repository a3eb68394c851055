/*
 * Boots the game scene and works the heart-refill and settings popups through their buttons, then
 * reads back coins, hearts, stored switches and the scene id. A changed scene id is the sign of a
 * load, since a retry or refill opens the same scene again under the same name. Amounts are set
 * before a popup opens, and popups are looked up on call because several actions replace the scene
 * they belong to. Tests with a case table share one boot, so a case has to undo or reload what the
 * previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "play/refill/RefillHeartPopup.h"
#include "play/settings/SettingsPopup.h"
#include "services/ads/AdsService.h"
#include "tests/support/BootedLevel.h"
#include "tests/support/TempContentFolder.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

class RefillSettingsTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    RefillHeartPopup& Refill() { return *Lose().refillPopup.Get(); }
    // Needs the settings popup to be active already: at(0) fails on an empty list, so OpenSettings
    // comes first.
    SettingsPopup& Settings() { return *world().FindAllActive<SettingsPopup>().at(0); }
    // Activates the popup directly instead of losing a level, then steps one frame so that its
    // per-frame work has run before a test reads it.
    void OpenRefill() {
        Refill().gameObject().SetActive(true);
        StepFrame();
    }
    // Finds the button by object name among the active transforms. With no match nothing is
    // clicked, and the failure shows up later in Settings().
    void OpenSettings() {
        for (auto* go : world().FindAllActive<RectTransform>())
            if (go->gameObject().Name() == "SettingsButton") Click(go->gameObject().GetComponent<Button>());
    }
    Zorvik::Platform::Testing::TempContentFolder content;
};

TEST_F(RefillSettingsTest, RefillByCoins) {
    struct Case {
        const char* name;
        int coins;
        int boost;  // a held heart boost's percentage, 0 for none
        bool loads;
        int coinsAfter, heartsAfter;
    };
    // The refill costs 800 coins and gives 4 hearts before a boost. 4 x 0.15 = 0.6 floors to no
    // extra heart, while 4 x 0.25 = 1 makes 5. At 799 coins the press is refused and neither
    // amount changes.
    const Case cases[] = {
        {"800 coins", 800, 0, true, 0, 4},
        {"799 coins: the shop panel", 799, 0, false, 799, 0},
        {"a 15 % heart boost: floor(0.6) is 0", 800, 15, true, 0, 4},
        {"a 25 % heart boost", 800, 25, true, 0, 5},
    };
    // Runs before Start so that the boot finds both boost items. The catalog's file path must
    // match the path written below, and the item's name must match the id the loop later uses on
    // the inventory.
    UseContent(content.Path(), [](nlohmann::ordered_json& catalog) {
        for (int percent : {15, 25}) {
            const std::string name = "HeartBoost" + std::to_string(percent);
            catalog["entries"]["item." + name] = {{"kind", "data"}, {"file", "economy/items/" + name + ".json"},
                                                   {"labels", {"game_item"}}};
        }
    });
    for (int percent : {15, 25})
        content.WriteJson("economy/items/HeartBoost" + std::to_string(percent) + ".json",
                          {{"$type", "CurrencyBoost"}, {"itemName", "HeartBoost" + std::to_string(percent)},
                           {"targetCurrency", "currency.heart"}, {"boostPercentage", percent}});
    Start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance();
        // The inventory outlives a scene load, so a boost from the previous case is taken out
        // first; otherwise the 25 % case would hold the 15 % boost as well. With boost 0 neither
        // is added.
        for (int percent : {15, 25}) {
            const std::string id = "HeartBoost" + std::to_string(percent);
            if (inventory->GetItemById(id)) inventory->RemoveItem(id, 1);
            if (percent == c.boost) inventory->AddItem(id, 1);
        }
        SetAmount("Coin", c.coins);
        SetAmount("Heart", 0);
        OpenRefill();
        const int scene = SceneId();
        Button* coin = Refill().btnFillByCoin.Get();
        // Both presses go straight to the button with no frame between them, so they arrive before
        // a scene load can replace the popup that owns it.
        coin->OnPointerClick(PointerEventData{});
        coin->OnPointerClick(PointerEventData{});  // a second press pays nothing more
        StepFrames(4);
        EXPECT_EQ(SceneId() != scene, c.loads);
        EXPECT_EQ(Data().GetCoin(), c.coinsAfter);
        EXPECT_EQ(Data().GetHeart(), c.heartsAfter);
        if (!c.loads) {
            EXPECT_TRUE(Refill().shopPopup.Get()->ActiveSelf());
            // A refused press leaves the shop panel open in the old scene; loading again gives the
            // next case a fresh one.
            engine().Scenes().LoadScene("GamePlayScene");
            StepFrames(3);
        }
    }
}

TEST_F(RefillSettingsTest, RefillByAdvertAndItsHeartLabel) {
    Start(0);
    SetAmount("Heart", 0);
    OpenRefill();
    EXPECT_EQ(Refill().txtCurrentHeart.Get()->Text(), "0") << "shown as it opens";
    Currency("Heart").GainValue(2, "test");
    // Just over one second, so one refresh of the label falls inside the step.
    StepSeconds(1.05);
    EXPECT_EQ(Refill().txtCurrentHeart.Get()->Text(), "2") << "then every second";
    const int scene = SceneId();
    // Requested twice and, further down, completed twice. The exact check for scene + 1 catches a
    // second load, which a plain "changed" check would miss.
    Refill().FillByWatchAds();
    Refill().FillByWatchAds();
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsMoreTime);
    StepFrames(3);
    EXPECT_EQ(SceneId(), scene) << "another placement's completion";
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsRefillHeart);
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsRefillHeart);
    StepFrames(4);
    EXPECT_EQ(SceneId(), scene + 1) << "one load";
    EXPECT_EQ(Data().GetHeart(), 2) << "nothing granted, nothing paid";
    CloseAdvert();
    // A wait ends when its popup hides: a later completion loads nothing.
    OpenRefill();
    // Here the popup is hidden between the request and its completion, the reverse of the order
    // above.
    Refill().FillByWatchAds();
    CloseAdvert();
    Click(Refill().btnClose.Get());
    // Taken after the popup has closed, so that the comparison covers just what the late
    // completion does.
    const int after = SceneId();
    AdsService::ForceComplete(PreloadManager::Find()->RewardAdsRefillHeart);
    StepFrames(4);
    EXPECT_EQ(SceneId(), after);
}

// Neither sound key exists before the first click, yet both switches show as on: a missing key
// counts as on for music and effects, and as off for vibration.
TEST_F(RefillSettingsTest, SettingsSwitchesAreStored) {
    Start(0);
    auto& prefs = engine().Prefs();
    auto& sound = engine().Service<SoundManager>();
    EXPECT_FALSE(prefs.HasKey("Music"));
    EXPECT_FALSE(prefs.HasKey("SFX"));
    OpenSettings();
    SettingsPopup& s = Settings();
    EXPECT_TRUE(s.bgmOn.Get()->ActiveSelf());
    EXPECT_FALSE(s.bgmOff.Get()->ActiveSelf());
    EXPECT_TRUE(s.sfxOn.Get()->ActiveSelf());
    EXPECT_FALSE(s.vibrationOn.Get()->ActiveSelf()) << "vibration is off by default";
    EXPECT_TRUE(s.vibrationOff.Get()->ActiveSelf());
    Click(s.btnBgm.Get());
    EXPECT_TRUE(sound.MusicMuted());
    // The fallback is the opposite of the expected value, here and in the reads below, so a key
    // that was never written fails the check instead of passing by default.
    EXPECT_EQ(prefs.GetInt("Music", 1), 0);
    EXPECT_TRUE(s.bgmOff.Get()->ActiveSelf());
    Click(s.btnSfx.Get());
    EXPECT_EQ(prefs.GetInt("SFX", 1), 0);
    Click(s.btnSfx.Get());
    EXPECT_EQ(prefs.GetInt("SFX", 0), 1);
    EXPECT_FALSE(sound.SfxMuted());
    EXPECT_EQ(sound.SfxVolume(), 1);
    Click(s.btnVibration.Get());
    EXPECT_EQ(prefs.GetInt("Vibration", 0), 1);
    EXPECT_TRUE(s.vibrationOn.Get()->ActiveSelf());
    EXPECT_FALSE(s.vibrationOff.Get()->ActiveSelf());
}

TEST_F(RefillSettingsTest, SettingsRetry) {
    struct Case {
        const char* name;
        int hearts;
        bool reloads;
        int heartsAfter;
    };
    // A retry costs one heart. The order of the cases matters: the first ends in a reload that
    // gives the second a clean scene, and the second leaves the refill popup open, so a case added
    // after it would need its own reload.
    const Case cases[] = {{"1 heart", 1, true, 0}, {"0 hearts: the refill popup", 0, false, 0}};
    Start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetAmount("Heart", c.hearts);
        OpenSettings();
        const int scene = SceneId();
        Button* retry = Settings().btnRetry.Get();
        // The button is fetched once and pressed twice before a frame runs, as in RefillByCoins.
        retry->OnPointerClick(PointerEventData{});
        retry->OnPointerClick(PointerEventData{});
        StepFrames(4);
        EXPECT_EQ(SceneId() != scene, c.reloads);
        EXPECT_EQ(Data().GetHeart(), c.heartsAfter);
        if (!c.reloads) EXPECT_TRUE(Refill().gameObject().ActiveSelf());
    }
}

TEST_F(RefillSettingsTest, SettingsHoldTheClock) {
    Start(0);
    FirstDrag();
    // 30 seconds under the popup are longer than the 12 on the clock, so a clock that kept running
    // would have reached zero. After closing, 1.1 seconds hold one tick: 12 becomes 11.
    Info().Time = 12;
    Info().UpdateTime();
    OpenSettings();
    StepSeconds(30);
    EXPECT_EQ(TimeText(), "00:12");
    Click(Settings().btnClose.Get());
    StepSeconds(1.1);
    EXPECT_EQ(TimeText(), "00:11");
}

}  // namespace
}  // namespace Emberlane
