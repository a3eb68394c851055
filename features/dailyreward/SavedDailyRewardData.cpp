/*
 * Keeps the day's status and package index in ZKit::SaveLoad, with the date stored as UTC text.
 * LoadStatus checks what it reads and replaces a bad date or a counter that is too low, so callers
 * always get a usable starting status. Writing has two paths: SaveStatus for progress made by
 * play, and SaveResetStatus with SaveCurrentRewardPackageIndex for values that are only defaults.
 * FormatDate and ParseDate do the calendar arithmetic themselves through the two day-count
 * helpers, which must stay exact inverses because ParseDate uses the round trip to check dates.
 */
#include "features/dailyreward/SavedDailyRewardData.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/sdk/ZKit.h"
#include "platform/base/Log.h"

namespace Zorvik::Features::Rewards::DailyReward {

using Platform::Log;

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted first to round down: year
    // -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day of the era, so that dividing by 365 gives the year within
    // it, 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
    // next civil year.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Only the lower bound is enforced; with lowest -1, a saved -5 reads as -1 and a large value
// passes unchanged.
int ClampedLoad(const char* key, int missing, int lowest) {
    const int value = ZKit::SaveLoad::Load(key, missing);
    if (value >= lowest) return value;
    Log::Warning(std::string("Saved \"") + key + "\" is " + std::to_string(value) + ", below " +
                 std::to_string(lowest) + "; read as " + std::to_string(lowest));
    return lowest;
}

}  // namespace

std::string SavedDailyRewardData::FormatDate(double unixSeconds) {
    const auto ticks = static_cast<std::int64_t>(std::floor(unixSeconds * 1e7));
    std::int64_t secs = ticks / 10'000'000;
    std::int64_t frac = ticks % 10'000'000;
    // Division rounds toward zero, so a moment before 1970 leaves negative remainders, here and
    // for the day below. -0.5 becomes second -1 with fraction 5000000, then day -1 with 86399
    // seconds: 1969-12-31T23:59:59.5000000Z.
    if (frac < 0) {
        frac += 10'000'000;
        --secs;
    }
    std::int64_t days = secs / 86'400;
    std::int64_t rem = secs % 86'400;
    if (rem < 0) {
        rem += 86'400;
        --days;
    }
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ", static_cast<long long>(y), m, d,
                  static_cast<long long>(rem / 3600), static_cast<long long>(rem / 60 % 60),
                  static_cast<long long>(rem % 60), static_cast<long long>(frac));
    return buf;
}

std::optional<double> SavedDailyRewardData::ParseDate(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // %2d also accepts a single digit, so the length is checked too: 2026-1-01T00:00:00 uses 18
    // characters and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::size_t at = static_cast<std::size_t>(used);
    double fraction = 0;
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        ++at;
        const std::size_t start = at;
        // Stops after seven digits; an eighth is then neither Z nor an offset, so the text is
        // refused.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 7) {
            fraction += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
    }
    double offset = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-')) {
        int oh = 0, om = 0, n = 0;
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d%n", &oh, &om, &n) != 2 || n != 5 || oh > 14 || om > 59)
            return std::nullopt;
        // Local time is ahead of UTC for a plus sign, so the offset is subtracted at the end:
        // 12:00:00+02:00 is 10:00:00 UTC.
        offset = (text[at] == '+' ? 1 : -1) * (oh * 3600.0 + om * 60.0);
        at += 6;
    } else {
        // A time without a zone is refused, not taken as UTC.
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    std::int64_t yy = 0;
    unsigned mm = 0, dd = 0;
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    CivilFromDays(days, yy, mm, dd);
    // The range test above lets day 31 through for every month; converting there and back exposes
    // it, as 2026-02-31 returns as 2026-03-03.
    if (yy != y || mm != static_cast<unsigned>(mo) || dd != static_cast<unsigned>(d)) return std::nullopt;  // 31 Feb
    return static_cast<double>(days) * 86'400 + h * 3600 + mi * 60 + s + fraction - offset;
}

DailyRewardStatus SavedDailyRewardData::LoadStatus(double now) {
    DailyRewardStatus status;
    const std::string date = ZKit::SaveLoad::Load(kLastDate, "");
    auto parsed = ParseDate(date);
    // Empty text is read as now without a warning; only text that fails to parse is logged.
    if (!parsed && !date.empty())
        Log::Warning(std::string("Saved \"") + kLastDate + "\" is not a date: \"" + date + "\"; read as now");
    status.SetLastRewardDate(parsed.value_or(now));
    status.SetHasTakenFreeReward(ZKit::SaveLoad::Load(kFreeClaimed, false));
    status.SetLastClaimedAdRewardIndex(ClampedLoad(kLastAd, -1, -1));
    status.SetCurrentWatchedAdsCount(ClampedLoad(kWatchedAds, 0, 0));
    return status;
}

// Writes four of the six keys it marks; the package and the calendar's daily time are marked
// without a new value from here.
void SavedDailyRewardData::SaveStatus(const DailyRewardStatus& status) {
    ZKit::SaveLoad::Save(kLastDate, FormatDate(status.LastRewardDate()));
    ZKit::SaveLoad::Save(kFreeClaimed, status.HasTakenFreeReward());
    ZKit::SaveLoad::Save(kLastAd, status.LastClaimedAdRewardIndex());
    ZKit::SaveLoad::Save(kWatchedAds, status.CurrentWatchedAdsCount());
    // Play on the day's status makes the day's whole record this device's
    // own: a merge then never pairs it with another device's day or package.
    for (const char* key : {kLastDate, kFreeClaimed, kLastAd, kWatchedAds, kPackage, ZKit::Calendar::DAILY_TIME})
        ZKit::SaveLoad::KeepAsSaved(key);
}

// Leaves the package index alone; a newly drawn package needs its own
// SaveCurrentRewardPackageIndex call.
void SavedDailyRewardData::SaveResetStatus(const DailyRewardStatus& status) {
    ZKit::SaveLoad::SaveAsDefault(kLastDate, FormatDate(status.LastRewardDate()));
    ZKit::SaveLoad::SaveAsDefault(kFreeClaimed, status.HasTakenFreeReward());
    ZKit::SaveLoad::SaveAsDefault(kLastAd, status.LastClaimedAdRewardIndex());
    ZKit::SaveLoad::SaveAsDefault(kWatchedAds, status.CurrentWatchedAdsCount());
}

bool SavedDailyRewardData::HasLastDate() { return ZKit::SaveLoad::HasKey(kLastDate); }

void SavedDailyRewardData::SaveCurrentRewardPackageIndex(int index) { ZKit::SaveLoad::SaveAsDefault(kPackage, index); }

// -1 stands for no saved package, so check for it before using the result as an index.
int SavedDailyRewardData::LoadCurrentRewardPackageIndex() { return ZKit::SaveLoad::Load(kPackage, -1); }

void SavedDailyRewardData::ClearSavedData() {
    ZKit::SaveLoad::Save(kLastDate, "");
    ZKit::SaveLoad::Save(kFreeClaimed, false);
    ZKit::SaveLoad::Save(kLastAd, -1);
    ZKit::SaveLoad::Save(kPackage, -1);
    ZKit::SaveLoad::Save(kWatchedAds, 0);
}

}  // namespace Zorvik::Features::Rewards::DailyReward
