#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineFwd.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/rx/Subject.h"

namespace Zorvik::Platform {

// What a test makes the stand-in do.
struct NotificationsScript {
    // The player's answer the first time permission is asked; the answer is
    // kept, and later requests get it without asking again.
    bool grantPermission = true;
    bool failScheduling = false;
    int delayFrames = 1;  // answers come this many frames later (at least 1)
};

// The local-notification stand-in. The permission answer and the schedule
// live in a JSON file in the player's data folder (memory only without
// one), written atomically on every change; a damaged file is moved aside
// and read as empty, permission not yet asked. An interval notification is
// delivered while the game runs when its time comes (OnNotificationReceived);
// calendar ones are only kept. Every call is written in Journal()
// ("RequestPermission", "Schedule daily_gift", "CancelAll", ...).
//
// File shape: {"version":1,"permission":"Authorized","scheduled":[{"id":"daily_gift","title":"...",
//   "body":"...","subtitle":"","badge":1,"sound":"","userInfo":{"k":"v"},"scheduledAt":1767225600.0,
//   "trigger":{"kind":"interval","seconds":3600.0,"repeats":false}}]}
class LocalNotifications final : public ILocalNotifications {
public:
    LocalNotifications(Engine& engine, std::optional<std::filesystem::path> file);
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    NotificationsScript& Script() { return script_; }
    const std::vector<std::string>& Journal() const { return journal_; }
    NotificationAuthorization Permission() const { return permission_; }
    // Times the player was shown the permission question.
    int PermissionPrompts() const { return prompts_; }
    struct Entry {
        LocalNotification notification;
        double scheduledAt = 0;  // UTC Unix seconds
    };
    // What is scheduled, in scheduling order.
    const std::vector<Entry>& Entries() const { return scheduled_; }

    void RequestPermission(const NotificationPermissionRequest& request, PermissionAnswer done) override;
    Observable<LocalNotification> OnNotificationReceived() override { return received_.AsObservable(); }
    void Schedule(const LocalNotification& notification, ScheduleAnswer done) override;
    void CancelAll() override;
    void Cancel(const std::string& id) override;
    void GetScheduled(ListAnswer done) override;

private:
    void Later(std::function<void()> fn, int frames);
    void ArmDelivery(const Entry& e);
    void Deliver(const std::string& id, unsigned generation);
    void Load();
    void Save();

    Engine& engine_;
    std::optional<std::filesystem::path> file_;
    NotificationAuthorization permission_ = NotificationAuthorization::NotDetermined;
    std::vector<Entry> scheduled_;
    std::map<std::string, unsigned> generation_;  // an id's schedule, so a cancelled delivery is dropped
    bool writable_ = true;
    int prompts_ = 0;
    NotificationsScript script_;
    std::vector<std::string> journal_;
    Subject<LocalNotification> received_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zorvik::Platform
