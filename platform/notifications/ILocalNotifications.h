#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"

namespace Zorvik::Platform {

// A delivery date and time; components left out match any value.
struct CalendarDate {
    std::optional<int> year, month, day, hour, minute, second;
    // "2027-01-02 09:30:00", "*" for a missing component.
    std::string ToString() const;
    bool operator==(const CalendarDate&) const = default;
};

struct NotificationTrigger {
    enum class Kind { TimeInterval, Calendar };
    Kind kind = Kind::TimeInterval;
    double seconds = 0;  // TimeInterval: from scheduling to delivery
    CalendarDate date;   // Calendar (in UTC)
    bool repeats = false;
};

struct LocalNotification {
    std::string id;
    std::string title;
    std::string body;
    std::string subtitle;
    int badge = 0;
    std::string soundFile;  // empty: the default sound
    std::map<std::string, std::string> userInfo;
    NotificationTrigger trigger;
};

enum class NotificationAuthorization { NotDetermined, Denied, Authorized };

struct NotificationError {
    std::string description;
};

struct NotificationPermissionRequest {
    bool alert = true;
    bool badge = true;
    bool sound = true;
    bool prePermissionDialog = true;  // explain before the system asks
};

// The platform's local notifications. Answers come on a later frame, on
// the main loop.
class ILocalNotifications {
public:
    using PermissionAnswer = std::function<void(NotificationAuthorization, std::optional<NotificationError>)>;
    using ScheduleAnswer = std::function<void(bool success, std::optional<NotificationError>)>;
    using ListAnswer =
        std::function<void(std::optional<std::vector<LocalNotification>>, std::optional<NotificationError>)>;

    virtual ~ILocalNotifications() = default;

    virtual void RequestPermission(const NotificationPermissionRequest& request, PermissionAnswer done) = 0;
    // A notification delivered while the game runs.
    virtual Observable<LocalNotification> OnNotificationReceived() = 0;
    // Replaces a scheduled notification of the same id.
    virtual void Schedule(const LocalNotification& notification, ScheduleAnswer done) = 0;
    virtual void CancelAll() = 0;
    virtual void Cancel(const std::string& id) = 0;
    virtual void GetScheduled(ListAnswer done) = 0;
};

}  // namespace Zorvik::Platform
