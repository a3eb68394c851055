#pragma once

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/notifications/ILocalNotifications.h"

namespace Zorvik::Utilities::DeviceNotifications {

enum class NotificationTriggerType { TimeInterval = 0, Calendar = 1 };

// One local notification the game schedules, as a data asset ("$type":
// "NotificationData"). A trigger type other than Calendar schedules an
// interval trigger. Custom data is a JSON object of text values.
class NotificationData : public Platform::DataAsset {
public:
    bool autoScheduleWhenGameStart = true;
    std::string title;
    std::string body;
    std::string subtitle;
    int badgeNumber = 0;
    int triggerType = static_cast<int>(NotificationTriggerType::TimeInterval);
    float timeIntervalSeconds = 3600;
    Platform::CalendarDate calendarDateTime;
    bool repeats = false;
    bool playSound = true;
    std::string soundName;
    std::string customData = "{}";
    std::string categoryIdentifier;
    std::string notificationId;

    // The identifier, or the asset's name when it is empty.
    std::string NotificationId() const { return notificationId.empty() ? Name() : notificationId; }
    NotificationTriggerType TriggerType() const {
        return triggerType == static_cast<int>(NotificationTriggerType::Calendar) ? NotificationTriggerType::Calendar
                                                                                   : NotificationTriggerType::TimeInterval;
    }
    const Platform::CalendarDate& GetCalendarDateComponents() const { return calendarDateTime; }

protected:
    void Read(const Platform::AssetReader& in) override;
};

}  // namespace Zorvik::Utilities::DeviceNotifications
