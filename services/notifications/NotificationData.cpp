/*
 * Fills a notification definition from its asset, field by field under fixed names. The base class
 * reads its share first, then the plain fields, then the calendar date, whose parts are optional
 * and decoded one at a time.
 */
#include "services/notifications/NotificationData.h"

#include "platform/assets/AssetReader.h"

namespace Zorvik::Utilities::DeviceNotifications {

void NotificationData::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("autoScheduleWhenGameStart", autoScheduleWhenGameStart);
    in.Read("title", title);
    in.Read("body", body);
    in.Read("subtitle", subtitle);
    in.Read("badgeNumber", badgeNumber);
    in.Read("triggerType", triggerType);
    in.Read("timeIntervalSeconds", timeIntervalSeconds);
    in.Read("repeats", repeats);
    in.Read("playSound", playSound);
    in.Read("soundName", soundName);
    in.Read("customData", customData);
    in.Read("categoryIdentifier", categoryIdentifier);
    in.Read("notificationId", notificationId);
    if (const auto* date = in.Find("calendarDateTime"); date && date->is_object()) {
        // An absent part leaves its optional untouched, so a date may give only hour and minute. A
        // part that fails to decode is reported under its dotted name, such as
        // calendarDateTime.month, and the others are still read.
        auto part = [&](const char* field, std::optional<int>& out) {
            auto it = date->find(field);
            if (it == date->end()) return;
            std::int64_t v = 0;
            std::string why;
            // One range serves every part; it keeps the value small enough for the cast to int.
            if (Platform::AssetReading::DecodeInteger(*it, 0, 9999, v, why))
                out = static_cast<int>(v);
            else
                in.Warn(std::string("calendarDateTime.") + field, why);
        };
        part("year", calendarDateTime.year);
        part("month", calendarDateTime.month);
        part("day", calendarDateTime.day);
        part("hour", calendarDateTime.hour);
        part("minute", calendarDateTime.minute);
        part("second", calendarDateTime.second);
    }
}

}  // namespace Zorvik::Utilities::DeviceNotifications
