/*
 * Pins down how two copies of a day's reward record become one. Each copy is built as a cloud
 * record from a short Day value, and the first test merges every pair in both orders, since the
 * outcome must not depend on which side holds which copy. The package numbers differ within each
 * of its pairs, so comparing whole records shows which copy was taken.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/sdk/ZKit.h"
#include "features/dailyreward/DailyRecordMerge.h"
#include "features/dailyreward/SavedDailyRewardData.h"

namespace Emberlane {
namespace {

using Zorvik::Features::Rewards::DailyReward::DailyRecordMerge;
using Zorvik::Features::Rewards::DailyReward::SavedDailyRewardData;
using Zorvik::Platform::CloudRecord;
using Saved = SavedDailyRewardData;

constexpr double kJan1 = 1'767'225'600.0;  // 2026-01-01 00:00 UTC
constexpr double kDay = 86'400;

struct Day {
    std::optional<double> reset;  // none: no date saved
    bool taken = false;
    int lastAd = -1;
    int watched = 0;
    int package = 0;
};

// The handled day is the midnight of the reset, by whole-number division: 08:00 on 1 January gives
// 1'767'225'600 again. Without a reset it is "0", and the last-date key is left out, not stored
// empty.
CloudRecord Record(const Day& d) {
    CloudRecord r{{Saved::kFreeClaimed, d.taken},
                  {Saved::kLastAd, d.lastAd},
                  {Saved::kWatchedAds, d.watched},
                  {Saved::kPackage, d.package},
                  {Zorvik::ZKit::Calendar::DAILY_TIME, std::to_string(static_cast<long long>(d.reset.value_or(0)) /
                                                                      86'400 * 86'400)}};
    if (d.reset) r[Saved::kLastDate] = Saved::FormatDate(*d.reset);
    return r;
}

// Whichever copy is the device's, the merge takes the copy further along,
// whole, with the day's gift taken if either took it.
TEST(DailyRecordMergeTest, TheLaterDayOrTheCopyFurtherAlongWithTheGiftKept) {
    struct Case {
        const char* name;
        Day first, second;
        bool secondWins;
        bool taken;  // the merged gift
    };
    const double morning = kJan1 + 8 * 3600, evening = kJan1 + 20 * 3600;
    // The gift carries over only within one day: the first case drops the older copy's gift, which
    // belongs to the day before. Claimed adverts are compared before watched ones, so index 0 with
    // none watched beats -1 with one watched.
    const Case cases[] = {
        {"a later day over a gift taken the day before", {kJan1 - kDay + 3600, true, 2, 1, 1}, {morning, false, -1, 0, 2},
         true, false},
        {"of one day, the gift taken over a later reset", {morning, true, -1, 0, 1}, {evening, false, -1, 0, 2}, false,
         true},
        {"of one day, a claimed advert over adverts watched", {morning, false, -1, 1, 1}, {evening, false, 0, 0, 2}, true,
         false},
        {"of one day, adverts watched over none", {morning, false, 0, 0, 1}, {evening, false, 0, 1, 2}, true, false},
        {"of one day, the gift on one copy and an advert on the other", {morning, true, -1, 0, 1},
         {evening, false, 0, 0, 2}, true, true},
        {"of one day as far along, the copy reset first", {evening, true, 0, 0, 1}, {morning, true, 0, 0, 2}, true,
         true},
        {"a copy without a reset date gives way", {std::nullopt, true, 2, 1, 1}, {morning, false, -1, 0, 2}, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudRecord expected = Record(c.secondWins ? c.second : c.first);
        // The gift is the one value that may differ from the winning copy: in the fifth case the
        // copy with the claimed advert wins with its gift untaken, and the result has it taken.
        expected[Saved::kFreeClaimed] = c.taken;
        EXPECT_EQ(DailyRecordMerge::Merge(Record(c.first), Record(c.second)), expected) << "the first on the device";
        EXPECT_EQ(DailyRecordMerge::Merge(Record(c.second), Record(c.first)), expected) << "the second on the device";
    }
}

// A copy that holds nothing, or damaged values, is read as a day not begun.
TEST(DailyRecordMergeTest, MissingOrDamagedValuesReadAsADayNotBegun) {
    const CloudRecord played = Record({kJan1 + 3600, true, 0, 0, 1});
    EXPECT_EQ(DailyRecordMerge::Merge({}, played), played);
    EXPECT_EQ(DailyRecordMerge::Merge(played, {}), played);
    CloudRecord damaged = played;
    damaged[Saved::kLastDate] = std::string("yesterday");
    EXPECT_EQ(DailyRecordMerge::Merge(damaged, played), played);
    damaged = played;
    // The text "9" stands where a number belongs, and the number 1 where a flag does. Read
    // leniently, that advert index would beat the sound copy's 0, and package 2 would show up in
    // the result.
    damaged[Saved::kLastAd] = std::string("9");
    damaged[Saved::kFreeClaimed] = 1;
    damaged[Saved::kPackage] = 2;
    CloudRecord expected = played;
    EXPECT_EQ(DailyRecordMerge::Merge(damaged, played), expected) << "a damaged copy is not further along";
}

}  // namespace
}  // namespace Emberlane
