/*
 * Turns notification definitions into requests to the platform's local notification client.
 * Request stores the definitions and asks for permission; a granted answer sets hasPermission_
 * and, with scheduleOnStart, schedules the marked definitions. The client's answers come through
 * callbacks that hold a handle to the manager and do nothing once it is gone. scheduled_ records
 * what the client accepted, and the cancel and refresh methods keep it in step. An optional debug
 * panel drives the same methods by hand.
 */
#include "services/notifications/DeviceNotificationManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/notifications/NotificationsPlatform.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "services/notifications/NotificationCustomData.h"

namespace Zorvik::Utilities::DeviceNotifications {

using namespace Platform;

namespace {

Handle<DeviceNotificationManager>& Live() {
    static Handle<DeviceNotificationManager> instance;
    return instance;
}

ILocalNotifications& Client(Engine& engine) { return engine.Service<NotificationsPlatform>().Client(); }

}  // namespace

DeviceNotificationManager* DeviceNotificationManager::Instance() {
    auto* m = Live().Get();
    // A manager whose object is being destroyed is treated as absent, so the static entry points
    // skip it and a new manager can claim the handle in Awake.
    return m && !m->gameObject().IsDestroying() ? m : nullptr;
}

void DeviceNotificationManager::Awake() {
    if (!Instance()) Live() = Handle<DeviceNotificationManager>(this);
    engine().DontDestroyOnLoad(gameObject());
}

void DeviceNotificationManager::LogLine(const std::string& message) const {
    if (logNotificationEvents) Log::Info("[DeviceNotifications] " + message);
}

// Without a live manager the definitions are dropped, not kept for a later one.
void DeviceNotificationManager::RequestNotification(Definitions notifications) {
    if (auto* manager = Instance()) manager->Request(std::move(notifications));
}

std::shared_ptr<NotificationData> DeviceNotificationManager::GetNotificationData(const std::string& notificationId) {
    auto* manager = Instance();
    if (!manager) return nullptr;
    // Searches the definitions handed over, not scheduled_, so a match says nothing about whether
    // the notification was scheduled. Null entries are skipped.
    for (auto& d : manager->notifications_)
        if (d && d->NotificationId() == notificationId) return d;
    return nullptr;
}

void DeviceNotificationManager::Request(Definitions notifications) {
    // Stored before permission is requested, because a granted answer schedules from this list.
    notifications_ = std::move(notifications);
    // Subscribes only when no subscription is active, so repeated requests do not log each
    // received notification several times.
    if (receivedSubscription_.IsDisposed())
        receivedSubscription_ = Client(engine()).OnNotificationReceived().Subscribe(
            [this](const LocalNotification& n) { LogLine("Received notification: " + n.title); });
    AskPermission();
}

void DeviceNotificationManager::AskPermission() {
    if (permissionPending_) return;
    // Set before the client is called, so that an answer delivered during the call can clear it
    // without being overwritten afterwards.
    permissionPending_ = true;
    Handle<DeviceNotificationManager> self(this);
    Client(engine()).RequestPermission(
        NotificationPermissionRequest{}, [self](NotificationAuthorization status, std::optional<NotificationError> error) {
            auto* manager = self.Get();
            if (!manager) return;
            manager->permissionPending_ = false;
            // An error counts as a refusal whatever the status says. Clearing hasPermission_ also
            // withdraws a permission granted by an earlier request, and ScheduleNotification then
            // turns definitions away.
            if (error || status != NotificationAuthorization::Authorized) {
                manager->hasPermission_ = false;
                manager->LogLine("Notification permission not granted");
                return;
            }
            manager->hasPermission_ = true;
            manager->LogLine("Notification permission granted");
            if (manager->scheduleOnStart) manager->ScheduleNotificationCollection();
        });
}

void DeviceNotificationManager::ScheduleNotificationCollection() {
    // Checked before cancelling, so an empty collection leaves earlier notifications in place.
    if (notifications_.empty()) {
        LogLine("Cannot schedule notifications: Collection is null or empty");
        return;
    }
    // Must come before the loop; afterwards it would cancel the notifications just handed over.
    if (cancelPreviousNotifications) CancelAllScheduledNotifications();
    int handed = 0;
    for (auto& data : notifications_) {
        // Of three entries, one null, one unmarked and one marked, only the last is handed on and
        // the count is 1. The count covers definitions handed on, since the client's answers are
        // logged separately.
        if (!data || !data->autoScheduleWhenGameStart) continue;
        ScheduleNotification(data);
        ++handed;
    }
    LogLine(TextFormat::Format("Scheduled {0} notifications from collection", handed));
}

void DeviceNotificationManager::ScheduleNotification(const std::shared_ptr<NotificationData>& data) {
    if (!hasPermission_) {
        LogLine("Cannot schedule notification: No permission");
        return;
    }
    if (!data) {
        LogLine("Cannot schedule notification: Notification data is null");
        return;
    }
    LocalNotification n;
    n.id = data->NotificationId();
    n.title = data->title;
    n.body = data->body;
    n.badge = data->badgeNumber;
    n.subtitle = data->subtitle;
    // The sound file is set only when sound is wanted and a name is given; otherwise the field
    // keeps its default.
    if (data->playSound && !data->soundName.empty()) n.soundFile = data->soundName;

    // Custom data that cannot be read does not stop the notification: the problem is logged and
    // scheduling goes on. userInfo is filled only when at least one pair was read.
    const auto custom = NotificationCustomData::Read(data->customData);
    if (custom.form == NotificationCustomData::Form::Unreadable)
        LogLine("Error parsing custom data JSON: " + custom.error);
    else if (custom.form == NotificationCustomData::Form::Pairs)
        LogLine("Custom data of " + n.id + " is not JSON; read as key:value pairs");
    if (!custom.pairs.empty()) n.userInfo = custom.pairs;

    n.trigger.repeats = data->repeats;
    // Any trigger type other than Calendar is scheduled as a time interval, while repeats applies
    // to both kinds.
    if (data->TriggerType() == NotificationTriggerType::Calendar) {
        n.trigger.kind = NotificationTrigger::Kind::Calendar;
        n.trigger.date = data->calendarDateTime;
        LogLine(TextFormat::Format("Scheduling calendar notification for {0}", n.trigger.date.ToString()));
    } else {
        n.trigger.kind = NotificationTrigger::Kind::TimeInterval;
        n.trigger.seconds = data->timeIntervalSeconds;
        LogLine(TextFormat::Format("Scheduling interval notification for {0} seconds", data->timeIntervalSeconds));
    }

    Handle<DeviceNotificationManager> self(this);
    // The closure keeps its own id and title because n is local, and shares ownership of data so
    // the definition survives even if notifications_ is replaced before the answer.
    Client(engine()).Schedule(n, [self, data, id = n.id, title = n.title](bool success,
                                                                          std::optional<NotificationError> error) {
        auto* manager = self.Get();
        if (!manager) return;
        if (!success) {
            manager->LogLine("Failed to schedule notification: " + (error ? error->description : std::string()));
            return;
        }
        // Recorded only after the client confirms, so a failed request leaves no entry. A second
        // success with the same id replaces the first.
        manager->scheduled_[id] = data;
        manager->LogLine("Successfully scheduled notification: " + title + " (ID: " + id + ")");
    });
}

void DeviceNotificationManager::CancelAllScheduledNotifications() {
    Client(engine()).CancelAll();
    scheduled_.clear();
    LogLine("Canceled all scheduled notifications");
}

void DeviceNotificationManager::CancelNotification(const std::string& notificationId) {
    if (notificationId.empty()) {
        LogLine("Cannot cancel notification: Invalid ID");
        return;
    }
    Client(engine()).Cancel(notificationId);
    // Erasing an id that is not in the map has no effect, so cancelling an unknown id is harmless
    // to this record.
    scheduled_.erase(notificationId);
    LogLine("Canceled notification with ID: " + notificationId);
}

void DeviceNotificationManager::RefreshScheduledNotifications() {
    Handle<DeviceNotificationManager> self(this);
    Client(engine()).GetScheduled([self](std::optional<std::vector<LocalNotification>> list,
                                         std::optional<NotificationError> error) {
        auto* manager = self.Get();
        if (!manager) return;
        // An error or a missing list returns before the map is cleared, so the previous record
        // stays.
        if (error) {
            manager->LogLine("Error refreshing scheduled notifications: " + error->description);
            return;
        }
        if (!list) return;
        manager->LogLine(TextFormat::Format("Found {0} scheduled notifications", static_cast<long long>(list->size())));
        // The client's list replaces the record as a whole, so ids it no longer reports disappear.
        // The rebuilt entries hold default-constructed definitions, which leaves the keys as the
        // useful part.
        manager->scheduled_.clear();
        for (auto& n : *list) manager->scheduled_[n.id] = std::make_shared<NotificationData>();
    });
}

void DeviceNotificationManager::Start() {
    if (showDebugGUI) BuildDebugPanel();
}

void DeviceNotificationManager::Update() {
    // The handle stays empty unless the debug panel was built, so without it this does nothing.
    if (auto* count = debugCount_.Get())
        count->SetPlainText("Scheduled Notifications: " + std::to_string(scheduled_.size()));
}

void DeviceNotificationManager::BuildDebugPanel() {
    Engine& e = engine();
    auto& panel = UiBuild::Child(e, "NotificationDebug", gameObject());
    panel.AddComponent<Canvas>().SetSortingOrder(30000);
    auto& area = UiBuild::Child(e, "Area", panel);
    auto& rect = RectTransform::Ensure(area);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({300, 500});
    rect.SetAnchoredPosition({10, -10});
    UiBuild::Fill(area, nullptr, Color(0, 0, 0, 0.6f));
    float y = -10;
    // Stacks rows downwards, with y as the top edge of the next row. The title, 40 high, starts at
    // -10: its middle is at -30 and y becomes -60. The first button, 60 high, then has its middle
    // at -90 and leaves y at -130.
    auto line = [&](const std::string& name, float height) -> GameObject& {
        auto& go = UiBuild::Child(e, name, area);
        RectTransform::Ensure(go).Place({0.5f, 1}, {280, height}, {0, y - height / 2});
        y -= height + 10;
        return go;
    };
    UiBuild::Label(line("Title", 40), "Notification Debug", 26, Color::White(), true);
    auto button = [&](const std::string& caption, std::function<void()> fn) {
        auto& go = line(caption, 60);
        UiBuild::Fill(go, nullptr, Color::Hex(0x4A5568), true);
        auto& text = UiBuild::Child(e, "Text", go);
        RectTransform::Ensure(text).Stretch();
        UiBuild::Label(text, caption, 22, Color::White(), false);
        go.AddComponent<Button>().OnClick().AddListener(std::move(fn)).AddTo(*this);
    };
    button("Request Permission", [this] { AskPermission(); });
    // Decided once, when the panel is built; changing scheduleOnStart later neither adds nor
    // removes this button.
    if (scheduleOnStart) button("Schedule Default Collection", [this] { ScheduleNotificationCollection(); });
    button("Cancel All Notifications", [this] { CancelAllScheduledNotifications(); });
    button("Refresh Notification List", [this] { RefreshScheduledNotifications(); });
    debugCount_ = Handle<TextLabel>(UiBuild::Label(line("Count", 40), "", 22, Color::White(), false));
}

}  // namespace Zorvik::Utilities::DeviceNotifications
