/*
 * Keeps a list of scheduled notifications in memory, mirrors it to a JSON file and delivers
 * interval ones through the main-loop queue. Requests are journaled at once, but permission,
 * scheduling and listing do their work in a callback posted by Later, while cancelling acts
 * immediately. The constructor loads the file and arms the entries it read; later changes to the
 * list or permission end in Save. Queued deliveries aren't withdrawn: each carries its id's
 * generation number, and Deliver drops it once that number has moved on.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/MainLoopQueue.h"
#include "platform/base/FileVersion.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFile.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::json;
constexpr int kVersion = 1;

const char* PermissionName(NotificationAuthorization p) {
    switch (p) {
        case NotificationAuthorization::Authorized: return "Authorized";
        case NotificationAuthorization::Denied: return "Denied";
        case NotificationAuthorization::NotDetermined: break;
    }
    return "NotDetermined";
}

// Pads only 0 to 9, so 7 becomes "07" while 12 and -3 pass through unpadded.
std::string Two(int v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); }
std::string Part(const std::optional<int>& v, bool two) { return v ? (two ? Two(*v) : std::to_string(*v)) : "*"; }

// Unset fields are left out rather than written as null, so DateFrom reads them back as unset.
Json DateJson(const CalendarDate& d) {
    Json j = Json::object();
    auto put = [&](const char* k, const std::optional<int>& v) {
        if (v) j[k] = *v;
    };
    put("year", d.year);
    put("month", d.month);
    put("day", d.day);
    put("hour", d.hour);
    put("minute", d.minute);
    put("second", d.second);
    return j;
}

CalendarDate DateFrom(const Json& j) {
    CalendarDate d;
    auto get = [&](const char* k, std::optional<int>& v) {
        if (auto it = j.find(k); it != j.end() && it->is_number_integer()) {
            const auto n = it->get<std::int64_t>();
            // The range is checked on 64 bits before the cast, so a huge number can't wrap into a
            // plausible int. A rejected field stays unset.
            if (n >= 0 && n <= 9999) v = static_cast<int>(n);
        }
    };
    if (!j.is_object()) return d;
    get("year", d.year);
    get("month", d.month);
    get("day", d.day);
    get("hour", d.hour);
    get("minute", d.minute);
    get("second", d.second);
    return d;
}

// The keys must match those EntryFrom reads. Only the payload of the trigger's own kind is
// written: "date" or "seconds".
Json EntryJson(const LocalNotifications::Entry& e) {
    const auto& n = e.notification;
    Json trigger = n.trigger.kind == NotificationTrigger::Kind::Calendar
                       ? Json{{"kind", "calendar"}, {"date", DateJson(n.trigger.date)}}
                       : Json{{"kind", "interval"}, {"seconds", n.trigger.seconds}};
    trigger["repeats"] = n.trigger.repeats;
    return {{"id", n.id},          {"title", n.title}, {"body", n.body},         {"subtitle", n.subtitle},
            {"badge", n.badge},    {"sound", n.soundFile}, {"userInfo", n.userInfo}, {"scheduledAt", e.scheduledAt},
            {"trigger", trigger}};
}

// A missing key and a value of another type both read as an empty string.
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One scheduled entry, or nothing when it is damaged.
std::optional<LocalNotifications::Entry> EntryFrom(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    LocalNotifications::Entry e;
    auto& n = e.notification;
    n.id = Text(j, "id");
    const auto trigger = j.find("trigger");
    // The id is what replacing, cancelling and delivery match on, and the trigger gives the
    // timing, so an entry lacking either is dropped whole.
    if (n.id.empty() || trigger == j.end() || !trigger->is_object()) return std::nullopt;
    n.title = Text(j, "title");
    n.body = Text(j, "body");
    n.subtitle = Text(j, "subtitle");
    n.soundFile = Text(j, "sound");
    if (auto b = j.find("badge"); b != j.end() && b->is_number_integer() && !b->is_number_unsigned() &&
                                  b->get<std::int64_t>() >= INT32_MIN && b->get<std::int64_t>() <= INT32_MAX)
        n.badge = static_cast<int>(b->get<std::int64_t>());
    if (auto info = j.find("userInfo"); info != j.end() && info->is_object())
        for (auto& [k, v] : info->items())
            if (v.is_string()) n.userInfo[k] = v.get<std::string>();
    // Without a usable time, scheduledAt stays 0 and a 3600-second interval counts as long
    // overdue, so it is armed with no wait.
    if (auto at = j.find("scheduledAt"); at != j.end() && at->is_number() && std::isfinite(at->get<double>()))
        e.scheduledAt = at->get<double>();
    const std::string kind = Text(*trigger, "kind");
    if (kind == "calendar") {
        n.trigger.kind = NotificationTrigger::Kind::Calendar;
        n.trigger.date = DateFrom(trigger->value("date", Json::object()));
    } else if (kind == "interval") {
        const auto s = trigger->find("seconds");
        // Rejects only a missing, non-numeric or non-finite value; ArmDelivery leaves intervals of
        // 0 or less unarmed.
        if (s == trigger->end() || !s->is_number() || !std::isfinite(s->get<double>())) return std::nullopt;
        n.trigger.seconds = s->get<double>();
    } else {
        return std::nullopt;
    }
    if (auto r = trigger->find("repeats"); r != trigger->end() && r->is_boolean()) n.trigger.repeats = r->get<bool>();
    return e;
}

}  // namespace

std::string CalendarDate::ToString() const {
    // With just hour 9 and minute 5 set this gives "*-*-* 09:05:*".
    return Part(year, false) + "-" + Part(month, true) + "-" + Part(day, true) + " " + Part(hour, true) + ":" +
           Part(minute, true) + ":" + Part(second, true);
}

LocalNotifications::LocalNotifications(Engine& engine, std::optional<std::filesystem::path> file)
    : engine_(engine), file_(std::move(file)) {
    Load();
    // Loaded ids start at generation 0, which holds until they are rescheduled, cancelled or
    // delivered for the last time.
    for (auto& e : scheduled_) ArmDelivery(e);
}

// Queued callbacks capture this; the cleared flag makes them return without using it.
LocalNotifications::~LocalNotifications() { *alive_ = false; }

// Holds the flag weakly, so once the object is gone the lock fails or the flag reads false, and fn
// is not run. A delay of 0 or less is raised to one frame.
void LocalNotifications::Later(std::function<void()> fn, int frames) {
    std::weak_ptr<bool> alive = alive_;
    engine_.Service<MainLoopQueue>().Post(
        [alive, fn = std::move(fn)] {
            if (auto a = alive.lock(); a && *a) fn();
        },
        std::max(1, frames));
}

void LocalNotifications::RequestPermission(const NotificationPermissionRequest& request, PermissionAnswer done) {
    journal_.push_back(std::string("RequestPermission") + (request.prePermissionDialog ? " with dialog" : ""));
    Later(
        [this, done = std::move(done)] {
            // Checked when the callback runs, not when the request is made: of two requests
            // waiting together, the first to run settles the answer and the second only reports
            // it, so prompts_ rises once.
            if (permission_ == NotificationAuthorization::NotDetermined) {
                ++prompts_;
                permission_ = script_.grantPermission ? NotificationAuthorization::Authorized
                                                      : NotificationAuthorization::Denied;
                Save();
            }
            if (done) done(permission_, std::nullopt);
        },
        script_.delayFrames);
}

void LocalNotifications::Schedule(const LocalNotification& notification, ScheduleAnswer done) {
    journal_.push_back("Schedule " + notification.id);
    Later(
        [this, notification, done = std::move(done)] {
            std::optional<NotificationError> error;
            // Checks run in the callback, so permission granted since the call counts. The first
            // failure decides the error, and an existing entry with the same id stays untouched.
            // For intervals, NaN fails the comparison with 0 and infinity fails isfinite.
            if (script_.failScheduling)
                error = NotificationError{"The notification could not be scheduled"};
            else if (permission_ != NotificationAuthorization::Authorized)
                error = NotificationError{"Notifications are not allowed"};
            else if (notification.id.empty())
                error = NotificationError{"A notification needs an identifier"};
            else if (notification.trigger.kind == NotificationTrigger::Kind::TimeInterval &&
                     !(notification.trigger.seconds > 0 && std::isfinite(notification.trigger.seconds)))
                error = NotificationError{"The time interval must be above 0"};
            if (error) {
                if (done) done(false, std::move(error));
                return;
            }
            // Keeps one entry per id: the old one goes and the replacement joins the back of the
            // list.
            std::erase_if(scheduled_, [&](const Entry& e) { return e.notification.id == notification.id; });
            scheduled_.push_back({notification, engine_.UtcNow()});
            // Must come before ArmDelivery, which captures the current number. If an id goes from
            // generation 1 to 2 here, the timer armed with 1 is ignored and the new one carries 2.
            ++generation_[notification.id];
            ArmDelivery(scheduled_.back());
            Save();
            if (done) done(true, std::nullopt);
        },
        script_.delayFrames);
}

void LocalNotifications::CancelAll() {
    journal_.push_back("CancelAll");
    // Runs before the clear because the ids come from the list itself.
    for (auto& e : scheduled_) ++generation_[e.notification.id];
    scheduled_.clear();
    Save();
}

void LocalNotifications::Cancel(const std::string& id) {
    journal_.push_back("Cancel " + id);
    // The counter outlives the entry; removing it would restart the id at 0 and could let an old
    // queued delivery match again.
    ++generation_[id];
    std::erase_if(scheduled_, [&](const Entry& e) { return e.notification.id == id; });
    Save();
}

void LocalNotifications::GetScheduled(ListAnswer done) {
    journal_.push_back("GetScheduled");
    Later(
        [this, done = std::move(done)] {
            std::vector<LocalNotification> list;
            // Built when the callback runs, so it shows changes made after the call.
            for (auto& e : scheduled_) list.push_back(e.notification);
            if (done) done(std::move(list), std::nullopt);
        },
        script_.delayFrames);
}

void LocalNotifications::ArmDelivery(const Entry& e) {
    const auto& t = e.notification.trigger;
    // Written as a negated comparison so that NaN is turned away too.
    if (t.kind != NotificationTrigger::Kind::TimeInterval || !(t.seconds > 0)) return;
    // Scheduled at 1000 for 60 seconds, the wait is 15 at time 1045; at 1100 it would be -40 and
    // becomes 0.
    const double wait = std::max(0.0, e.scheduledAt + t.seconds - engine_.UtcNow());
    const unsigned generation = generation_[e.notification.id];
    std::weak_ptr<bool> alive = alive_;
    engine_.Service<MainLoopQueue>().PostAfter(wait, [this, alive, id = e.notification.id, generation] {
        if (auto a = alive.lock(); a && *a) Deliver(id, generation);
    });
}

void LocalNotifications::Deliver(const std::string& id, unsigned generation) {
    if (generation_[id] != generation) return;
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Entry& e) { return e.notification.id == id; });
    if (it == scheduled_.end()) return;
    // Copied because the erase below destroys the entry, and subscribers may change the list while
    // they handle it.
    const LocalNotification delivered = it->notification;
    if (delivered.trigger.repeats) {
        // The next interval counts from this delivery, not from the old due time, so periods
        // missed while the game was closed collapse into one delivery. The generation is kept,
        // since the timer that just fired is spent.
        it->scheduledAt = engine_.UtcNow();
        ArmDelivery(*it);
    } else {
        ++generation_[id];
        scheduled_.erase(it);
    }
    Save();
    // Sent last, so a subscriber that schedules or cancels works on a list and file already up to
    // date.
    received_.OnNext(delivered);
}

void LocalNotifications::Load() {
    if (!file_) return;
    TextFile::RemoveStaleTemps(*file_);
    std::string text, error;
    switch (TextFile::Read(*file_, text, error)) {
        case TextFile::ReadStatus::Missing: return;
        case TextFile::ReadStatus::Failed:
            Log::Error("Notifications: cannot read \"" + file_->string() + "\": " + error);
            // The unread file may still hold good data, so Save stays off for this object's
            // lifetime instead of replacing it with an empty list.
            writable_ = false;
            return;
        case TextFile::ReadStatus::Ok: break;
    }
    std::string why;
    const Json doc = JsonText::Parse<Json>(text, &why);
    const auto version = doc.is_discarded() ? FileVersion::Damaged : ReadFileVersion(doc, kVersion);
    // Tested before the shape of "scheduled", so a newer layout is left in place rather than moved
    // aside as damaged.
    if (version == FileVersion::Newer) {
        Log::Error("Notifications: \"" + file_->string() + "\" was written by a newer version; left as it is");
        writable_ = false;
        return;
    }
    const auto list = doc.is_object() ? doc.find("scheduled") : doc.end();
    if (version == FileVersion::Damaged || list == doc.end() || !list->is_array()) {
        auto aside = TextFile::MoveAside(*file_);
        Log::Error("Notifications: \"" + file_->string() + "\" is damaged" + (why.empty() ? "" : " (" + why + ")") +
                   "; moved aside to \"" + (aside ? aside->string() : std::string("(rename failed)")) + "\"");
        return;
    }
    const std::string permission = Text(doc, "permission");
    // A missing or unknown word means not determined, matching Save, which omits the key in that
    // state.
    permission_ = permission == "Authorized" ? NotificationAuthorization::Authorized
                  : permission == "Denied"   ? NotificationAuthorization::Denied
                                             : NotificationAuthorization::NotDetermined;
    for (auto& j : *list) {
        if (auto e = EntryFrom(j))
            scheduled_.push_back(std::move(*e));
        else
            Log::Warning("Notifications: skipped a damaged entry of \"" + file_->string() + "\"");
    }
}

void LocalNotifications::Save() {
    if (!file_ || !writable_) return;
    Json list = Json::array();
    for (auto& e : scheduled_) list.push_back(EntryJson(e));
    Json doc{{"version", kVersion}, {"scheduled", std::move(list)}};
    if (permission_ != NotificationAuthorization::NotDetermined) doc["permission"] = PermissionName(permission_);
    std::string error;
    // The replace handler substitutes invalid UTF-8 in titles or other text; the library's default
    // would throw from dump.
    if (!TextFile::WriteAtomically(*file_, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error))
        Log::Error("Notifications: cannot write \"" + file_->string() + "\": " + error);
}

}  // namespace Zorvik::Platform
