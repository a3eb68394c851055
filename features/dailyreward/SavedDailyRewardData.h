#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "features/dailyreward/DailyRewardStatus.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The daily reward's saved keys, through ZKit::SaveLoad. Read values are
// outside input: an unreadable date reads as now, counters below their
// range are raised to it (logged).
class SavedDailyRewardData {
public:
    static constexpr const char* SAVE_KEY_PREFIX = "DAILY_REWARD_";
    static constexpr const char* kLastDate = "DAILY_REWARD_LAST_DATE";
    static constexpr const char* kFreeClaimed = "DAILY_REWARD_FREE_CLAIMED";
    static constexpr const char* kLastAd = "DAILY_REWARD_LAST_AD";
    static constexpr const char* kWatchedAds = "DAILY_REWARD_CURRENT_WATCHED_ADS";
    static constexpr const char* kPackage = "DAILY_REWARD_CURRENT_PACKAGE";
    // The seconds of one UTC day, by which saved moments are told apart.
    static constexpr double kDaySeconds = 86'400;
    // The UTC day a moment (in Unix seconds) falls on.
    static double DayOf(double moment) { return std::floor(moment / kDaySeconds); }

    static DailyRewardStatus LoadStatus(double now);
    // The status as play (or a repair of what was read) left it. The day's
    // whole record, its day and package included, counts as set by play
    // from then on (ZKit::SaveLoad::KeepAsSaved).
    static void SaveStatus(const DailyRewardStatus& status);
    // The status a reset starts a day with and the package drawn for a day
    // are never set by play: they are saved as defaults, so
    // while the device holds no value play set under their keys they never
    // outrank the account's (ZKit::SaveLoad::SaveAsDefault). The game's cloud
    // store merges the day's keys as one record instead (DailyRecordMerge).
    static void SaveResetStatus(const DailyRewardStatus& status);
    // Whether a reset has saved its date.
    static bool HasLastDate();
    static void SaveCurrentRewardPackageIndex(int index);
    static int LoadCurrentRewardPackageIndex();
    static void ClearSavedData();

    // ISO 8601 in UTC with seven fractional digits: 2026-01-01T00:00:00.0000000Z.
    static std::string FormatDate(double unixSeconds);
    // None for text that is not such a date (an offset "+hh:mm" is accepted).
    static std::optional<double> ParseDate(const std::string& text);
};

}  // namespace Zorvik::Features::Rewards::DailyReward
