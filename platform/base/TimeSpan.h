#pragma once

#include <cmath>
#include <cstdint>

namespace Zorvik::Platform {

// A span of time with the usual component accessors: Hours() is the hours
// component (0-23), TotalHours() the whole span in hours. Components truncate
// toward zero, in whole milliseconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<std::int64_t>(std::trunc(s * 1000.0))); }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms); }

    constexpr std::int64_t TotalMilliseconds() const { return ms_; }
    constexpr double TotalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr int Days() const { return static_cast<int>(ms_ / 86'400'000); }
    constexpr int Hours() const { return static_cast<int>(ms_ / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ms_ / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }

    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

}  // namespace Zorvik::Platform
