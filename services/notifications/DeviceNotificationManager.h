#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/rx/Subscription.h"
#include "services/notifications/NotificationData.h"

namespace Zorvik::Platform {
class TextLabel;
}

namespace Zorvik::Utilities::DeviceNotifications {

// Schedules the game's local notifications from their definitions. At each
// start the boot hands it the preloaded definitions; it asks the player for
// permission and, once granted, cancels what was scheduled before and
// schedules every definition marked for it, counted from that moment.
// Lines are logged with the prefix "[DeviceNotifications] ".
class DeviceNotificationManager : public Platform::Component {
public:
    static constexpr const char* kTemplate = "DeviceNotificationManager";
    using Definitions = std::vector<std::shared_ptr<NotificationData>>;

    bool scheduleOnStart = true;
    bool cancelPreviousNotifications = true;
    bool logNotificationEvents = true;
    bool showDebugGUI = false;

    // The first manager made, while it lives.
    static DeviceNotificationManager* Instance();
    // On the live manager: keeps the definitions, listens to received
    // notifications and asks for permission; nothing without a manager.
    // While an answer is awaited, a second request only replaces the
    // definitions: the answer is handled once.
    static void RequestNotification(Definitions notifications);
    // The first definition handed over whose identifier is `notificationId`.
    static std::shared_ptr<NotificationData> GetNotificationData(const std::string& notificationId);

    void ScheduleNotificationCollection();
    void ScheduleNotification(const std::shared_ptr<NotificationData>& data);
    void CancelAllScheduledNotifications();
    void CancelNotification(const std::string& notificationId);
    const std::map<std::string, std::shared_ptr<NotificationData>>& GetScheduledNotifications() const {
        return scheduled_;
    }
    void RefreshScheduledNotifications();
    bool HasPermission() const { return hasPermission_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Request(Definitions notifications);
    void AskPermission();
    void LogLine(const std::string& message) const;
    void BuildDebugPanel();

    Definitions notifications_;
    std::map<std::string, std::shared_ptr<NotificationData>> scheduled_;
    bool hasPermission_ = false;
    bool permissionPending_ = false;
    Platform::Subscription receivedSubscription_;
    Platform::Handle<Platform::TextLabel> debugCount_;
};

}  // namespace Zorvik::Utilities::DeviceNotifications
