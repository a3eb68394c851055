/*
 * Exercises the daily reward manager in a test world: claiming the day's gift, earning advert
 * rewards in order, starting over at UTC midnight and coping with what was saved. The saved keys
 * link the steps of many tests: a test writes them, sets the clock and then calls Daily, which
 * builds a manager that reads both, so keys and clock must be in place before that call. Whether a
 * start resets the day depends on two saved moments together, the day the calendar has handled and
 * the date of the last reset. Other tests bring in a second install's day, or check date texts,
 * refused grants and the forced reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "features/dailyreward/DailyRecordMerge.h"
#include "features/dailyreward/DailyRewardManager.h"
#include "features/dailyreward/SavedDailyRewardData.h"
#include "platform/base/Log.h"
#include "platform/cloud/CloudStoreService.h"
#include "tests/support/MetaWorld.h"
#include "tests/support/TwoInstalls.h"

namespace Emberlane {
namespace {

using namespace Zorvik;
using Features::Rewards::DailyReward::AdsProgressEvent;
using Features::Rewards::DailyReward::DailyRecordMerge;
using Features::Rewards::DailyReward::SavedDailyRewardData;
using Platform::LogCapture;
using Testing::AdsRewardsPackage;
using Testing::DailyRewardManager;
using Testing::DailyRewardPackage;
using Testing::MetaWorld;

constexpr double kDay = 86'400;
constexpr double kJan1 = 1'767'225'600.0;  // 2026-01-01 00:00 UTC, the test clock's start

class DailyRewardTest : public ::testing::Test {
protected:
    // Keeps provoked warnings off stderr; the tests read them from log instead. The switch is not
    // tied to the fixture's lifetime, so the destructor turns it back on.
    DailyRewardTest() { Platform::Log::SetEchoToStderr(false); }
    ~DailyRewardTest() override { Platform::Log::SetEchoToStderr(true); }

    // One package: 50 free coins, then adverts for 100 (1 advert), 200 (2) and 300 (2) coins.
    std::vector<std::shared_ptr<DailyRewardPackage>> OnePackage() {
        // The whole day takes 1 + 2 + 2 = 5 adverts and pays 600 coins for them. With a single
        // package in the list, the position drawn can only be 0.
        return {MetaWorld::Package(MetaWorld::Coins(world.coin, 50),
                                   {AdsRewardsPackage(MetaWorld::Coins(world.coin, 100), 1),
                                    AdsRewardsPackage(MetaWorld::Coins(world.coin, 200), 2),
                                    AdsRewardsPackage(MetaWorld::Coins(world.coin, 300), 2)})};
    }
    // Runs whole frames until the clock has passed `unix`.
    void RunUntil(double unix) {
        while (world.clock().Now() <= unix) world.StepFrames(1);
    }

    LogCapture log;
    MetaWorld world;
};

TEST_F(DailyRewardTest, AFirstStartDrawsAPackageAndStartsTheDay) {
    auto& daily = world.Daily(OnePackage());
    EXPECT_FALSE(daily.HasTakenFreeReward());
    EXPECT_EQ(daily.LastClaimedAdRewardIndex(), -1);
    EXPECT_EQ(daily.CurrentWatchedAdsCount(), 0);
    ASSERT_NE(daily.CurrentPackage(), nullptr);
    // The fallback of -7 is no position in the list, so reading 0 proves that the draw was saved.
    // The date below is exactly midnight because the clock starts there.
    EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kPackage, -7), 0);
    EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kLastDate, ""), "2026-01-01T00:00:00.0000000Z");
    EXPECT_TRUE(daily.CheckToShowRedNoti()) << "the free reward waits";
}

TEST_F(DailyRewardTest, TheFreeRewardOncePerUtcDayAndAgainAfterMidnight) {
    auto& daily = world.Daily(OnePackage());
    std::vector<std::string> heard;
    Platform::CompositeSubscription subs;
    // Both handlers write into one list, so the order of the two events is checked too: the new
    // package is announced before the reset. As subs is declared after heard, it lets go of the
    // handlers before the list is destroyed.
    daily.OnRewardPackageChanged().Subscribe([&] { heard.push_back("package"); }).AddTo(subs);
    daily.OnDailyRewardsReset().Subscribe([&] { heard.push_back("reset"); }).AddTo(subs);

    EXPECT_TRUE(daily.ClaimFreeReward());
    EXPECT_EQ(world.coin->Value(), 50);
    EXPECT_FALSE(daily.CheckToShowRedNoti());
    EXPECT_FALSE(daily.ClaimFreeReward()) << "a second claim on the same UTC day";
    EXPECT_EQ(world.coin->Value(), 50);

    // One frame from half a second before midnight must still end on the same day.
    world.clock().Set(kJan1 + kDay - 0.5);
    world.StepFrames(1);
    EXPECT_FALSE(daily.ClaimFreeReward()) << "23:59:59.5 is still the same day";
    EXPECT_TRUE(heard.empty());
    RunUntil(kJan1 + kDay);
    EXPECT_EQ(heard, (std::vector<std::string>{"package", "reset"}));
    EXPECT_FALSE(daily.HasTakenFreeReward());
    // RunUntil stops at the first frame past midnight, so nearly a full day is left and the text
    // begins with 23:59.
    EXPECT_EQ(daily.CountDownNextDailyReset().substr(0, 5), "23:59");
    EXPECT_TRUE(daily.ClaimFreeReward());
    EXPECT_EQ(world.coin->Value(), 100);
}

TEST_F(DailyRewardTest, ARestartResetsOnlyOnALaterUtcDay) {
    struct Case {
        const char* name;
        double later;
        bool reset;
    };
    const Case cases[] = {
        {"an hour later", 3600, false}, {"the next day", kDay, true}, {"several days skipped", 4 * kDay + 77, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        const double start = world.clock().Now();
        // Taking away the remainder leaves the midnight of the start's day: for 01:00 on 1
        // January, 1'767'229'200 less 3600 is 1'767'225'600. The day then counts as handled before
        // the manager is built.
        ZKit::SaveLoad::Save(ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(start - std::fmod(start, kDay))));
        {
            // The inner block ends this reference before the restart, after which a new manager is
            // asked for.
            auto& daily = world.Daily(OnePackage());
            // An earlier case may have left the gift taken, so either answer will do, as long as
            // it is taken from here on.
            ASSERT_TRUE(daily.ClaimFreeReward() || daily.HasTakenFreeReward());
            // One advert completes the first reward, so in the case without a reset the next start
            // must find index 0.
            daily.WatchAdForReward();
        }
        world.Restart();
        world.clock().Set(start + c.later);
        auto& daily = world.Daily(OnePackage());
        EXPECT_EQ(daily.HasTakenFreeReward(), !c.reset);
        EXPECT_EQ(daily.LastClaimedAdRewardIndex(), c.reset ? -1 : 0);
    }
}

TEST_F(DailyRewardTest, AdvertRewardsUnlockInOrderByTheirCounts) {
    auto& daily = world.Daily(OnePackage());
    std::vector<std::string> heard;
    Platform::CompositeSubscription subs;
    daily.OnAdsProgressChanged()
        .Subscribe([&](const AdsProgressEvent& e) {
            heard.push_back(Platform::TextFormat::Format("{0} {1}/{2} {3}", e.rewardIndex, e.currentWatchedCount,
                                                         e.requiredCount, e.canClaim ? "claim" : "wait"));
        })
        .AddTo(subs);
    daily.OnAdRewardClaimed().Subscribe([&](const auto& e) { heard.push_back("claimed " + std::to_string(e.index)); }).AddTo(subs);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(daily.WatchAdForReward());
    // The count starts over with each reward. The first needs one advert, so its progress and its
    // claim come from the same call; the others need two, and the first of each pair only waits. A
    // completing advert is heard as claimable before the claim itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 1/1 claim", "claimed 0", "1 1/2 wait", "1 2/2 claim", "claimed 1",
                                               "2 1/2 wait", "2 2/2 claim", "claimed 2"}));
    EXPECT_EQ(world.coin->Value(), 600);
    EXPECT_EQ(daily.CurrentWatchedAdsCount(), 0);
    heard.clear();
    EXPECT_FALSE(daily.WatchAdForReward()) << "after the last advert reward";
    EXPECT_TRUE(heard.empty());
    // Past the last reward there is no current one, so the progress is empty and not a finished
    // count such as 2/2.
    EXPECT_FALSE(daily.CanWatchAdForCurrentReward());
    EXPECT_FALSE(daily.GetCurrentRewardWatchProgress().has_value());
}

// What the saved keys read as, against the one package of three advert rewards (1, 2, 2).
TEST_F(DailyRewardTest, DamagedSavedValuesAreClampedWhenRead) {
    struct Case {
        const char* name;
        std::string date;
        int lastAd, watched, package;
        int wantLastAd, wantWatched;
        const char* warns;
    };
    // An index is pulled to the nearest end of its range: -9 becomes -1 and 12 becomes 2, the last
    // of three. A watched count of 40 becomes 1 and not 2, one short of what the next reward
    // needs, so an advert must still be watched to earn it.
    const Case cases[] = {
        {"sound values", "2026-01-01T08:30:00.0000000Z", 0, 1, 0, 0, 1, nullptr},
        {"advert index below -1", "2026-01-01T08:30:00.0000000Z", -9, 0, 0, -1, 0, "below -1"},
        {"advert index past the list", "2026-01-01T08:30:00.0000000Z", 12, 0, 0, 2, 0, "past the day's"},
        {"negative watched count", "2026-01-01T08:30:00.0000000Z", 0, -3, 0, 0, 0, "below 0"},
        {"watched count past the requirement", "2026-01-01T08:30:00.0000000Z", 0, 40, 0, 0, 1, "more than the next"},
        {"unreadable date", "yesterday", 0, 1, 0, 0, 1, "is not a date"},
        {"package position out of the list", "2026-01-01T08:30:00.0000000Z", -1, 0, 5, -1, 0, "a new one is drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        // Marks the clock's own day as handled, so the calendar sees no new day and the damaged
        // values are read instead of being wiped by a reset.
        ZKit::SaveLoad::Save(ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(kJan1)));
        ZKit::SaveLoad::Save(SavedDailyRewardData::kLastDate, c.date);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kFreeClaimed, true);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kLastAd, c.lastAd);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kWatchedAds, c.watched);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kPackage, c.package);
        // Cleared right before the manager is built, so the sound case can demand that reading
        // gives no warning at all.
        log.Clear();
        auto& daily = world.Daily(OnePackage());
        // This holds for the unreadable date as well: text that is not a date causes a warning but
        // no reset, unlike a date that was never saved, which the next test expects to be reset.
        EXPECT_TRUE(daily.HasTakenFreeReward()) << "the same day: nothing reset";
        EXPECT_EQ(daily.LastClaimedAdRewardIndex(), c.wantLastAd);
        EXPECT_EQ(daily.CurrentWatchedAdsCount(), c.wantWatched);
        EXPECT_NE(daily.CurrentPackage(), nullptr);
        if (c.warns)
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.warns));
        else
            EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0);
    }
}

// The calendar saves the day as handled before the packages are in. A start
// that stopped in between left the day's reset undone: no reset saved, or
// one from an earlier day, is reset at the next start; a reset of the
// handled day (from this device or merged from another) is not redone.
TEST_F(DailyRewardTest, AHandledDayWhoseResetNeverRanIsResetAtTheNextStart) {
    struct Case {
        const char* name;
        const char* lastReset;  // nullptr: none saved
        bool reset;
    };
    const Case cases[] = {{"no reset saved", nullptr, true},
                          {"the last reset a day earlier", "2025-12-31T08:30:00.0000000Z", true},
                          {"the handled day's reset", "2026-01-01T00:00:00.0000000Z", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        // With today already handled, the calendar has no new day to report. A reset can then come
        // only from comparing this day with the last reset's date.
        ZKit::SaveLoad::Save(ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(kJan1)));
        if (c.lastReset) ZKit::SaveLoad::Save(SavedDailyRewardData::kLastDate, c.lastReset);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kFreeClaimed, true);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kLastAd, 0);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kPackage, 0);
        auto& daily = world.Daily(OnePackage());
        EXPECT_EQ(daily.HasTakenFreeReward(), !c.reset);
        EXPECT_EQ(daily.LastClaimedAdRewardIndex(), c.reset ? -1 : 0);
        // The fallback is true, so a missing key would not pass for a reset: the reset has to have
        // saved false itself.
        EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kFreeClaimed, true), !c.reset);
    }
}

// A clock that reads a day before the handled one owes no reset: the gift
// taken and the advert claimed stay so at every start, and the day resets
// once, when the clock reaches the handled day.
TEST_F(DailyRewardTest, AClockBehindTheHandledDayResetsNothingUntilItReachesIt) {
    struct Case {
        const char* name;
        const char* lastReset;
        double clock;
    };
    const Case cases[] = {
        // The 2nd's first start stopped before its reset; the clock went back to the 1st.
        {"a reset of the clock's day", "2026-01-01T09:00:00.0000000Z", kJan1 + 15 * 3600},
        // The 3rd's first start stopped before its reset; the clock went back to the 2nd.
        {"a reset before the clock's day", "2026-01-01T09:00:00.0000000Z", kJan1 + kDay + 15 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        world.clock().Set(c.clock);
        // Rounds the clock down to its midnight and adds a day, so the handled day is one ahead:
        // 15:00 on 1 January gives midnight of the 2nd, and 15:00 on the 2nd gives that of the
        // 3rd.
        const double handled = std::floor(c.clock / kDay) * kDay + kDay;
        ZKit::SaveLoad::Save(ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(handled)));
        ZKit::SaveLoad::Save(SavedDailyRewardData::kLastDate, c.lastReset);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kFreeClaimed, true);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kLastAd, 0);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kWatchedAds, 1);
        ZKit::SaveLoad::Save(SavedDailyRewardData::kPackage, 0);
        // Taken afresh for each case, since every case ends by paying out another 50 coins.
        const int coins = world.coin->Value();
        // A pointer, because each start builds a new manager and the last one is still used after
        // the loop.
        DailyRewardManager* daily = nullptr;
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            world.Restart();
            // Each start comes a minute after the one before, at 15:01, 15:02 and 15:03, still
            // hours short of the handled day.
            world.clock().Set(c.clock + start * 60);
            daily = &world.Daily(OnePackage());
            EXPECT_TRUE(daily->HasTakenFreeReward());
            EXPECT_EQ(daily->LastClaimedAdRewardIndex(), 0);
            EXPECT_EQ(daily->CurrentWatchedAdsCount(), 1);
            EXPECT_FALSE(daily->ClaimFreeReward());
            EXPECT_EQ(world.coin->Value(), coins) << "nothing paid again";
            // An unchanged date shows that no reset ran at all, not even one that happened to
            // leave the same values behind.
            EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kLastDate, ""), c.lastReset);
        }
        // The last manager stays alive and runs frame by frame from 15:03 until midnight has
        // passed, so this reset comes while running and not at a start.
        RunUntil(handled);
        EXPECT_FALSE(daily->HasTakenFreeReward()) << "the handled day begins";
        EXPECT_EQ(daily->LastClaimedAdRewardIndex(), -1);
        // The day now begun is the one already saved as handled, so the key must neither move on
        // to the following day nor fall back.
        EXPECT_EQ(ZKit::SaveLoad::Load(ZKit::Calendar::DAILY_TIME, ""), std::to_string(static_cast<long long>(handled)));
        EXPECT_TRUE(daily->ClaimFreeReward());
        EXPECT_EQ(world.coin->Value(), coins + 50);
    }
}

// This install's clock runs behind another's: a synchronisation late on its
// day brings in the other install's next day, already reset there, with its
// gift taken. When this clock reaches that day's midnight, the day it holds
// has begun already: nothing is reset and the gift is not paid again.
TEST_F(DailyRewardTest, ADayASynchronisationBroughtInIsNotResetAgainAtItsMidnight) {
    struct Case {
        const char* name;
        double behind;  // how far this clock is behind the other's
    };
    const Case cases[] = {{"a minute behind", 60}, {"hours behind", 9 * 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        Platform::Testing::TwoInstalls installs(world.engine());
        // Both stores get the merge, so the day's keys are handled alike on either side.
        DailyRecordMerge::Register(world.engine().Service<Platform::CloudStoreService>().Store());
        DailyRecordMerge::Register(installs.Other());
        world.coin->LoadData();
        const double midnight = kJan1 + kDay;
        // At this moment the other clock reads one second past midnight, which is the reset date
        // given to it below. A minute behind, this clock says 23:59:01; nine hours behind, it says
        // 15:00:01.
        world.clock().Set(midnight - c.behind + 1);
        auto& daily = world.Daily(OnePackage());
        ASSERT_FALSE(daily.HasTakenFreeReward()) << "this install's own day";

        // The other install's clock already reads the next day; it reset it and took its gift.
        world.clock().Advance(1);
        auto& other = installs.Other();
        other.SetString(ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(midnight)));
        // This reset lies ahead of this install's clock, on a day it has not reached yet. That
        // saved date is what later tells the manager that the new day has already begun.
        other.SetString(SavedDailyRewardData::kLastDate, SavedDailyRewardData::FormatDate(midnight + 1));
        other.SetBool(SavedDailyRewardData::kFreeClaimed, true);
        other.SetInt(SavedDailyRewardData::kLastAd, 0);
        other.SetInt(SavedDailyRewardData::kWatchedAds, 0);
        other.SetInt(SavedDailyRewardData::kPackage, 0);
        other.SetInt("Coin", 1150);
        installs.BringIn();
        ASSERT_TRUE(daily.HasTakenFreeReward()) << "the day brought in";
        ASSERT_EQ(world.coin->Value(), 1150);

        // Jumps close to midnight, which spares running up to nine hours of frames, but leaves the
        // crossing itself to running frames.
        world.clock().Set(midnight - 0.5);
        // Runs past the reset date that was brought in as well as past midnight, so a reset set
        // off by either moment would show.
        RunUntil(midnight + 1);
        EXPECT_TRUE(daily.HasTakenFreeReward()) << "the day was reset again";
        EXPECT_EQ(daily.LastClaimedAdRewardIndex(), 0);
        EXPECT_FALSE(daily.ClaimFreeReward());
        // A gift paid again would make this 1200, and that sum must not appear until the day
        // after.
        EXPECT_EQ(world.coin->Value(), 1150) << "the day's gift paid twice";
        EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kLastDate, ""),
                  SavedDailyRewardData::FormatDate(midnight + 1));
        EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kFreeClaimed, false), true);

        // The day after still begins at its midnight.
        world.clock().Set(midnight + kDay - 0.5);
        // Guards against the opposite mistake: having skipped one midnight, the manager must still
        // reset at the following one, where 1150 + 50 gives 1200.
        RunUntil(midnight + kDay);
        EXPECT_FALSE(daily.HasTakenFreeReward());
        EXPECT_EQ(daily.LastClaimedAdRewardIndex(), -1);
        EXPECT_TRUE(daily.ClaimFreeReward());
        EXPECT_EQ(world.coin->Value(), 1200);
    }
}

TEST_F(DailyRewardTest, SavedDatesRoundTripInUtc) {
    // Covers a whole second, a fraction, a leap day in a century year and the epoch itself.
    const double moments[] = {kJan1, kJan1 + 0.25, 951'782'400.0 /* 2000-02-29 */, 0.0};
    for (double m : moments) {
        const auto text = SavedDailyRewardData::FormatDate(m);
        auto back = SavedDailyRewardData::ParseDate(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_NEAR(*back, m, 1e-6) << text;
    }
    // Fractions are written with seven digits, so a quarter of a second becomes .2500000.
    EXPECT_EQ(SavedDailyRewardData::FormatDate(kJan1 + 0.25), "2026-01-01T00:00:00.2500000Z");
    // An offset is taken off to reach UTC: 02:00 at +02:00 is midnight UTC, which is kJan1. The
    // comparison allows for rounding in the parsed fraction.
    EXPECT_NEAR(*SavedDailyRewardData::ParseDate("2026-01-01T02:00:00.0000000+02:00"), kJan1, 1e-6);
    // In order: no text, a day February does not have, a space in place of the T, no zone at the
    // end, and an hour past 23.
    for (const char* bad : {"", "2026-02-30T00:00:00Z", "2026-01-01 00:00:00Z", "2026-01-01T00:00:00", "2026-01-01T25:00:00Z"})
        EXPECT_FALSE(SavedDailyRewardData::ParseDate(bad).has_value()) << bad;
}

TEST_F(DailyRewardTest, ClaimsSucceedOnlyWhenTheirRewardIsGranted) {
    // A free reward without its currency; a requirement of 0 counts as 1.
    auto& daily = world.Daily({MetaWorld::Package(MetaWorld::Coins(nullptr, 50),
                                                  {AdsRewardsPackage(MetaWorld::Coins(world.coin, 100), 0),
                                                   AdsRewardsPackage(MetaWorld::Coins(nullptr, 5), 1)})});
    EXPECT_FALSE(daily.ClaimFreeReward());
    EXPECT_FALSE(daily.HasTakenFreeReward()) << "a refused grant takes nothing";
    // No advert has been watched yet, so taking the 0 literally would make the reward claimable at
    // once.
    EXPECT_FALSE(daily.CanClaimNextAdReward()) << "a requirement of 0 needs one advert";
    EXPECT_TRUE(daily.WatchAdForReward());
    EXPECT_EQ(world.coin->Value(), 100);
    EXPECT_EQ(daily.LastClaimedAdRewardIndex(), 0);
    const auto& ads = *daily.GetAdRewards();
    // The index is valid here, so it is the refused grant that must make the claim fail and leave
    // the last claimed index at 0.
    EXPECT_FALSE(daily.ClaimAdReward(&ads[1], 1)) << "nothing granted";
    EXPECT_EQ(daily.LastClaimedAdRewardIndex(), 0);
    // The list holds two rewards, so 2 is the first position past its end. The reward passed along
    // is a real one that could pay, so the index alone must stop the claim.
    EXPECT_FALSE(daily.ClaimAdReward(&ads[0], 2)) << "an index outside the day's list";
    EXPECT_FALSE(daily.ClaimAdReward(&ads[0], -1));
    EXPECT_EQ(world.coin->Value(), 100);
}

// The advert that completes an advert reward counts only together with its
// grant: a refused grant leaves the count, kept and saved, where it was, no
// red dot, and the next advert tries again.
TEST_F(DailyRewardTest, TheAdvertThatCompletesARewardCountsOnlyWithItsGrant) {
    // The test keeps its own pointer to this reward, so it can supply the currency later without
    // building a new manager.
    auto refused = std::make_shared<Testing::CurrencyReward>(nullptr, 200);  // no currency to grant yet
    auto& daily = world.Daily({MetaWorld::Package(MetaWorld::Coins(world.coin, 50), {AdsRewardsPackage(refused, 2)})});
    // Takes the gift first, so that an unclaimed gift cannot be what lights the red dot checked
    // below.
    ASSERT_TRUE(daily.ClaimFreeReward());
    std::vector<std::string> heard;
    Platform::CompositeSubscription subs;
    daily.OnAdsProgressChanged()
        .Subscribe([&](const AdsProgressEvent& e) {
            heard.push_back(Platform::TextFormat::Format("{0}/{1} {2}", e.currentWatchedCount, e.requiredCount,
                                                         e.canClaim ? "claim" : "wait"));
        })
        .AddTo(subs);
    daily.OnAdRewardClaimed().Subscribe([&](const auto&) { heard.push_back("claimed"); }).AddTo(subs);

    EXPECT_TRUE(daily.WatchAdForReward());
    EXPECT_FALSE(daily.WatchAdForReward()) << "the grant was refused";
    // The second advert is announced as 2/2 before its grant is tried. When the grant is refused,
    // the count goes back to 1 and is announced again, so listeners are not left showing a claim
    // that did not happen.
    EXPECT_EQ(heard, (std::vector<std::string>{"1/2 wait", "2/2 claim", "1/2 wait"}));
    EXPECT_EQ(daily.CurrentWatchedAdsCount(), 1);
    // Read from the save as well: a stored 2 would bring the refused advert back as counted at the
    // next start.
    EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kWatchedAds, -1), 1);
    EXPECT_EQ(daily.LastClaimedAdRewardIndex(), -1);
    EXPECT_FALSE(daily.CanClaimNextAdReward());
    EXPECT_FALSE(daily.CheckToShowRedNoti());
    EXPECT_TRUE(daily.CanWatchAdForCurrentReward());

    // With a currency in place, one more advert is enough, as the count was left at 1 of 2. The
    // balance then becomes 50 + 200 = 250.
    refused->currency = world.coin;
    heard.clear();
    EXPECT_TRUE(daily.WatchAdForReward()) << "the next advert counts";
    EXPECT_EQ(heard, (std::vector<std::string>{"2/2 claim", "claimed"}));
    EXPECT_EQ(world.coin->Value(), 250);
    EXPECT_EQ(daily.LastClaimedAdRewardIndex(), 0);
    // The grant sets the count back to 0 for the next reward, and the fallback of -1 shows that
    // this 0 was really saved.
    EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kWatchedAds, -1), 0);
}

TEST_F(DailyRewardTest, TheForcedResetIsForDebugBuildsOnly) {
    auto& daily = world.Daily(OnePackage());
    ASSERT_TRUE(daily.ClaimFreeReward());
    // Written against the constant so that the test holds in both kinds of build: where the forced
    // reset is available the gift can be taken again, and elsewhere the call returns false and
    // changes nothing, in memory or in the save.
    EXPECT_EQ(daily.ForceReset(), DailyRewardManager::kForceResetAvailable);
    EXPECT_EQ(daily.HasTakenFreeReward(), !DailyRewardManager::kForceResetAvailable);
    EXPECT_EQ(ZKit::SaveLoad::Load(SavedDailyRewardData::kFreeClaimed, false), !DailyRewardManager::kForceResetAvailable);
}

TEST_F(DailyRewardTest, NoPackagesMeansNothingToClaim) {
    // With an empty list there is no package to draw, so claims and adverts must be turned down
    // without relying on a current package.
    auto& daily = world.Daily({});
    EXPECT_EQ(daily.CurrentPackage(), nullptr);
    EXPECT_FALSE(daily.ClaimFreeReward());
    EXPECT_FALSE(daily.WatchAdForReward());
    EXPECT_FALSE(daily.CheckToShowRedNoti());
}

}  // namespace
}  // namespace Emberlane
