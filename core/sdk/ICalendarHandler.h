#pragma once

namespace Zorvik {

// Told of daily resets by ZKit::Calendar.
class ICalendarHandler {
public:
    virtual ~ICalendarHandler() = default;
    virtual void OnCalendarInitialize(bool isDailyReset) = 0;
    virtual void HandleDailyReset() = 0;
};

}  // namespace Zorvik
