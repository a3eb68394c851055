/*
 * Turns times into stored text and durations into display text. Stamps pass through the key-value
 * store as decimal whole seconds, where 0 doubles as absent, and both directions keep to the same
 * range of years. The formatting functions hold no state.
 */
#include "economy/currency/Utilities.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/sdk/ZKit.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features {

using Platform::TextFormat;

void Utilities::SaveTimeStamp(const std::string& key, double unixSeconds) {
    // Floor also moves times before 1970 down: 99.9 gives 99 and -0.5 gives -1. An infinite or NaN
    // time is stored as 0, which reads back as absent.
    const double whole = std::floor(unixSeconds);
    std::int64_t seconds = 0;
    // The range is tested before the cast, because converting a double that does not fit the
    // integer type is undefined.
    if (std::isfinite(whole))
        seconds = whole <= static_cast<double>(kMinStamp)   ? kMinStamp
                  : whole >= static_cast<double>(kMaxStamp) ? kMaxStamp
                                                             : static_cast<std::int64_t>(whole);
    ZKit::SaveLoad::Save(key, std::to_string(seconds));
}

double Utilities::GetTimeStamp(const std::string& key, std::int64_t& secondSinceEpoch) {
    secondSinceEpoch = 0;
    const std::string text = ZKit::SaveLoad::Load(key, std::string("0"));
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, ec] = std::from_chars(begin, end, value);
    // `stop != end` refuses trailing text, so "12.5" or "12 " is not taken as 12. A missing key
    // loads as "0" and passes without a warning.
    if (text.empty() || ec != std::errc() || stop != end || value < kMinStamp || value > kMaxStamp) {
        Platform::Log::Warning("Stored time \"" + key + "\" is not a valid time stamp: \"" + text +
                               "\"; reading it as absent");
        return 0;
    }
    secondSinceEpoch = value;
    return static_cast<double>(value);
}

std::string Utilities::Format(Platform::TimeSpan span) {
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Utilities::FormatTimeFromSeconds(int seconds, bool includeHours) {
    if (seconds < 0) seconds = 0;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    if (seconds >= 3600 || includeHours)
        return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, minutes, rest);
    return TextFormat::Format("{0:D2}:{1:D2}", minutes, rest);
}

// 59.5 becomes 60 and shows "01:00", while 2.5 becomes 2. NaN fails both comparisons and stays 0.
std::string Utilities::FormatTimeFromSeconds(float seconds, bool includeHours) {
    const double rounded = std::nearbyint(static_cast<double>(seconds));  // the default mode: half to even
    int whole = 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        whole = std::numeric_limits<int>::max();
    else if (rounded > 0)
        whole = static_cast<int>(rounded);
    return FormatTimeFromSeconds(whole, includeHours);
}

std::string Utilities::FormatTimeToMinutes(int seconds) {
    return TextFormat::Format("{0:D2} mins", seconds < 0 ? 0 : seconds / 60);
}

}  // namespace Zorvik::Features
