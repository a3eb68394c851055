#pragma once

#include <cstdint>
#include <string>

#include "platform/base/TimeSpan.h"

namespace Zorvik::Features {

// Time stamps kept in the store as the decimal text of Unix seconds (UTC),
// and the duration texts of the currency views.
class Utilities {
public:
    // The earliest and latest second a stored stamp may name: 0001-01-01
    // 00:00:00 and 9999-12-31 23:59:59 UTC.
    static constexpr std::int64_t kMinStamp = -62'135'596'800;
    static constexpr std::int64_t kMaxStamp = 253'402'300'799;

    // Writes the whole seconds of `unixSeconds` (rounded down) as text.
    static void SaveTimeStamp(const std::string& key, double unixSeconds);
    // The stored time in Unix seconds; 0 (1970-01-01 00:00:00) when nothing
    // is stored. `secondSinceEpoch` gets the same value; 0 means absent. Text
    // that is not a decimal integer, or names a second outside the years 1 to
    // 9999, reads as absent, with a warning.
    static double GetTimeStamp(const std::string& key, std::int64_t& secondSinceEpoch);

    // "{0:D2}:{1:D2}:{2:D2}" of the span's hours (whole days dropped),
    // minutes and seconds components.
    static std::string Format(Platform::TimeSpan span);
    // "hh:mm:ss" from an hour on or with `includeHours` (hours not wrapped
    // at 24), else "mm:ss"; a negative value counts as 0.
    static std::string FormatTimeFromSeconds(int seconds, bool includeHours);
    // Rounded to the nearest whole second, a half to the even neighbour.
    static std::string FormatTimeFromSeconds(float seconds, bool includeHours);
    // "{0:D2} mins" of the whole minutes; a negative value counts as 0.
    static std::string FormatTimeToMinutes(int seconds);
};

}  // namespace Zorvik::Features
