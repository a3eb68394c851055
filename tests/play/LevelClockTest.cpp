/*
 * Plays a booted level from a known start time and reads the clock through its text, its warning
 * sounds and the lose popup. StartWithTime sets up the level, FirstDrag sets the clock going, and
 * Ticks or StepSeconds let time pass. The table covers formatting and warnings, while the single
 * tests cover what keeps the clock still: no drag yet, zero, named pauses and an advert overlay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/items/TimeBonusItem.h"
#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "play/hud/LevelHudBuild.h"
#include "play/settings/SettingsPopup.h"
#include "services/ads/AdsService.h"
#include "tests/support/BootedLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

class LevelClockTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    // Counts since the journal began, so a test that wants the warnings of one stretch must
    // subtract an earlier reading.
    int Warnings() {
        const auto& journal = engine().Service<SoundManager>().Journal();
        return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                              [](const SoundEvent& s) { return s.clip == "tick"; }));
    }
    // Changes bonusTime on the item definition itself, then adds one such item. A failed assertion
    // here leaves only this helper, not the test that called it.
    static void GiveTimeBonus(float seconds) {
        auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance();
        auto kind = inventory->GetItemDefinitionById(LevelInfoUI::kGameTimeItem);
        ASSERT_NE(kind, nullptr);
        // The cast is to a reference, so a definition of another type throws instead of giving
        // null.
        dynamic_cast<TimeBonusItem&>(*kind).bonusTime = seconds;
        inventory->AddItem(LevelInfoUI::kGameTimeItem, 1);
    }
    // The level time and the bonus item both go in through the callback handed to Start. A bonus
    // of 0 adds no item.
    void StartWithTime(float timePlay, float bonus = 0) {
        Start(0, [=] {
            TweakLevels([=](LevelData& l) { l.timePlay = timePlay; });
            if (bonus > 0) GiveTimeBonus(bonus);
        });
    }
    // Looks only among active buttons and returns null when none has the name.
    Button* SettingsButton() {
        for (auto* b : world().template FindAllActive<Button>())
            if (b->gameObject().Name() == LevelHudBuild::kSettingsButton) return b;
        return nullptr;
    }
};

struct ClockCase {
    const char* name;
    float timePlay;
    float bonus;  // a held game-time item's bonusTime, 0 for none
    const char* atStart;
    int ticks;
    const char* after;
    int warnings;
};

class LevelClockTable : public LevelClockTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(LevelClockTable, CountsWarnsAndFormats) {
    const ClockCase& c = GetParam();
    StartWithTime(c.timePlay, c.bonus);
    EXPECT_EQ(TimeText(), c.atStart);
    FirstDrag();
    // Read after the first drag, so only sounds made during the counted ticks enter the
    // difference.
    const int before = Warnings();
    Ticks(c.ticks);
    EXPECT_EQ(TimeText(), c.after);
    EXPECT_EQ(Warnings() - before, c.warnings);
    EXPECT_EQ(Info().TimeOverFX.Get()->ActiveSelf(), c.warnings > 0);
    // Holds even where the text already reads "00:00": after 307 ticks of 307.5 s, half a second
    // is left and the popup stays closed.
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::Hidden);
}

// The text drops fractions and has no hours: 307.5 s reads "05:07" and 3600 s reads "60:00". From
// 300 s, 270 ticks leave 30 s and one warning, and 290 ticks leave 10 s and three. With 7.5 s
// extra the clock steps from 30.5 to 29.5 and stays silent. The names become test names, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LevelClockTable,
                         ::testing::Values(ClockCase{"Time300", 300, 0, "05:00", 250, "00:50", 0},
                                           ClockCase{"FirstWarning", 300, 0, "05:00", 270, "00:30", 1},
                                           ClockCase{"AllThreeWarnings", 300, 0, "05:00", 290, "00:10", 3},
                                           ClockCase{"Bonus15", 300, 15, "05:15", 1, "05:14", 0},
                                           ClockCase{"Bonus7_5NeverWarns", 300, 7.5f, "05:07", 307, "00:00", 0},
                                           ClockCase{"Time95", 95, 0, "01:35", 0, "01:35", 0},
                                           ClockCase{"Time3600", 3600, 0, "60:00", 0, "60:00", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelClockTest, StaysAtItsStartUntilTheFirstDrag) {
    StartWithTime(300);
    StepSeconds(5);
    EXPECT_EQ(TimeText(), "05:00");
    EXPECT_FALSE(Info().IsStarted());
    FirstDrag();
    EXPECT_TRUE(Info().IsStarted());
    Ticks(1);
    EXPECT_EQ(TimeText(), "04:59");
}

TEST_F(LevelClockTest, OpensTheReviveOfferOnceAtZeroAndARevivePutsBack30Seconds) {
    StartWithTime(300);
    FirstDrag();
    RunOut();
    EXPECT_EQ(TimeText(), "00:00");
    EXPECT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
    StepSeconds(5);
    EXPECT_EQ(TimeText(), "00:00") << "the clock holds at 0";
    // The revive button used next is the one paid in coins, so the balance is set first.
    SetAmount("Coin", 300);
    Click(Lose().btnReviveTimeCoin.Get());
    EXPECT_EQ(TimeText(), "00:30");
    EXPECT_TRUE(Info().isBuyMoreTime);
    Ticks(1);
    EXPECT_EQ(TimeText(), "00:29");
}

// Each case holds its pauses for 20 s, lets go of the first, then of the rest.
TEST_F(LevelClockTest, HoldsWhilePausedPerSource) {
    struct Case {
        const char* name;
        bool settings;  // the settings popup, opened with the HUD's button
        bool booster;   // the booster purchase popup's hold
        bool keepsBoosterAfterSettingsCloses;
    };
    const Case cases[] = {
        {"settings", true, false, false},
        {"booster purchase", false, true, false},
        {"both, settings closed first", true, true, true},
    };
    // One level runs through all the cases and its clock is never reset, so each case compares
    // with the text it read itself, not with a fixed time.
    StartWithTime(300);
    FirstDrag();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks(1);
        const std::string held = TimeText();
        if (c.booster) Info().SetPauseTime("BoosterPurchasePopup", true);
        if (c.settings) Click(SettingsButton());
        StepSeconds(20);
        EXPECT_EQ(TimeText(), held);
        if (c.settings) Click(world().template FindFirstActive<SettingsPopup>()->btnClose.Get());
        // If closing the settings also dropped the booster hold, three seconds would be enough for
        // the text to change.
        StepSeconds(3);
        if (c.keepsBoosterAfterSettingsCloses) EXPECT_EQ(TimeText(), held) << "the booster popup still holds it";
        Info().SetPauseTime("BoosterPurchasePopup", false);
        // The text changes in whole seconds; a little over one second is sure to cross a change
        // wherever the clock stood when it was held.
        StepSeconds(1.1);
        EXPECT_NE(TimeText(), held);
    }
}

TEST_F(LevelClockTest, HoldsWhileAnAdvertOverlayIsUp) {
    StartWithTime(300);
    FirstDrag();
    Ticks(1);
    AdsService::ShowAds(PreloadManager::Find()->RewardAdsBuyBooster, false);
    StepFrames(3);
    // Without an advert on show the next check would say nothing about the overlay, so the test
    // stops here.
    ASSERT_TRUE(Ads().Showing().has_value());
    const std::string held = TimeText();
    StepSeconds(3);
    EXPECT_EQ(TimeText(), held);
    // A skipped advert must let the clock go on too, not just one watched to its end.
    Ads().FinishShowing(AdShowResult::Skipped);
    StepSeconds(1.1);
    EXPECT_NE(TimeText(), held);
}

}  // namespace
}  // namespace Emberlane
