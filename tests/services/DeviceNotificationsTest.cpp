/*
 * Runs DeviceNotificationManager against a local notification platform, from asset definitions to
 * the schedule the platform ends up with. Definitions are written as JSON with a catalog, loaded
 * through the asset loader and handed to the static RequestNotification; the permission answer and
 * the scheduling follow over the next frames, so tests step frames before they look. The platform
 * must be installed before the request. Several tests back it with a file to check what is stored,
 * restored, skipped or moved aside. The reading of custom data is tested alone, without an engine.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/DataAsset.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/NotificationsPlatform.h"
#include "platform/object/GameObject.h"
#include "services/ServicesInstaller.h"
#include "services/notifications/DeviceNotificationManager.h"
#include "services/notifications/NotificationCustomData.h"
#include "services/notifications/NotificationData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Utilities::DeviceNotifications {
namespace {

using namespace Platform;
using Json = nlohmann::ordered_json;

// Definitions read from a content folder of the test's own, so they carry
// their asset names as the game's do.
class DeviceNotificationsTest : public Testing::EngineTest {
public:
    // Definitions and catalog go in content, the schedule file in data. Keeping them apart lets a
    // test empty data or count its files without touching the definitions.
    Testing::TempContentFolder content;
    Testing::TempContentFolder data;

    // Turns pairs of asset name and fields into loaded definitions: "gift" becomes gift.json with
    // a $type added, plus a catalog entry under the preload label. Json is the ordered kind, so
    // the catalog keeps the order of the pairs, which matters because tests compare the schedule
    // in order.
    DeviceNotificationManager::Definitions Load(const std::vector<std::pair<std::string, Json>>& assets) {
        auto& loader = engine().Service<AssetLoader>();
        // The type name has to be registered before the load, since the assets refer to it in
        // their $type field.
        loader.Types().Register<NotificationData>("NotificationData");
        Json entries = Json::object();
        for (auto& [name, fields] : assets) {
            Json asset = fields;
            asset["$type"] = "NotificationData";
            content.WriteJson(name + ".json", asset);
            entries[name] = {{"kind", "data"}, {"file", name + ".json"}, {"labels", {"preload"}}};
        }
        content.WriteCatalog(entries);
        EXPECT_TRUE(loader.SetContentDirectory(content.Path()));
        auto op = loader.LoadAssetsByLabel("preload");
        // Loading takes frames, so they are stepped here until it is done. The limit of ten keeps
        // a load that does not finish from hanging the run.
        for (int i = 0; i < 10 && !op->IsDone(); ++i) StepFrame();
        return op->ResultsOf<NotificationData>();
    }
    // Every call installs a fresh platform, so the cases of a loop start with an empty journal.
    // With a file, the stored schedule and permission are read during construction, which means a
    // test must write the file before calling this.
    LocalNotifications& InstallPlatform(bool withFile = false) {
        return engine().Service<NotificationsPlatform>().Install(std::make_unique<LocalNotifications>(
            engine(), withFile ? std::optional(data.Path() / "notifications.json") : std::nullopt));
    }
    DeviceNotificationManager& MakeManager() {
        auto& m = engine().CreateObject("DeviceNotificationManager").AddComponent<DeviceNotificationManager>();
        // The component gets its first frame here, before a test makes a request or calls it.
        StepFrame();
        return m;
    }
    std::vector<std::string> ScheduledIds(const LocalNotifications& p) {
        std::vector<std::string> ids;
        for (auto& e : p.Entries()) ids.push_back(e.notification.id);
        return ids;
    }
    // The result points at the platform's own entry and is null when the id is not scheduled. Read
    // it before stepping more frames, which may change the schedule.
    const LocalNotification* Find(const LocalNotifications& p, const std::string& id) {
        for (auto& e : p.Entries())
            if (e.notification.id == id) return &e.notification;
        return nullptr;
    }
};

// Covers three ways to define a notification: gift has its own id, hearts has none and goes by its
// asset name, and later opts out of automatic scheduling. That is why tests which load three
// definitions expect two scheduled, or two failures.
const std::vector<std::pair<std::string, Json>> kThree = {
    {"gift", {{"notificationId", "daily_gift"}, {"title", "Gift"}, {"timeIntervalSeconds", 60}}},
    {"later", {{"title", "Later"}, {"autoScheduleWhenGameStart", false}}},
    {"hearts", {{"title", "Hearts"}, {"timeIntervalSeconds", 120}}},
};

TEST_F(DeviceNotificationsTest, Permission) {
    struct Case {
        const char* name;
        bool grant;
        int requests;  // RequestNotification calls in one frame
        std::vector<std::string> scheduled;
        const char* logged;
    };
    const Case cases[] = {
        {"granted", true, 1, {"daily_gift", "hearts"}, "[DeviceNotifications] Notification permission granted"},
        {"refused", false, 1, {}, "[DeviceNotifications] Notification permission not granted"},
        {"asked twice", true, 2, {"daily_gift", "hearts"}, "[DeviceNotifications] Scheduled 2 notifications from collection"},
    };
    auto definitions = Load(kThree);
    ASSERT_EQ(definitions.size(), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& platform = InstallPlatform();
        platform.Script().grantPermission = c.grant;
        auto& manager = MakeManager();
        // The requests come within one frame, before the first can be answered. The second must
        // join the open request, not start another prompt or schedule everything twice.
        for (int i = 0; i < c.requests; ++i) DeviceNotificationManager::RequestNotification(definitions);
        StepFrames(4);
        EXPECT_EQ(ScheduledIds(platform), c.scheduled);
        EXPECT_EQ(manager.HasPermission(), c.grant);
        EXPECT_EQ(manager.GetScheduledNotifications().size(), c.scheduled.size());
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(std::count(platform.Journal().begin(), platform.Journal().end(), "RequestPermission with dialog"), 1);
        // A granted start clears the old schedule once before it fills in the new one. A refused
        // start must not clear anything.
        EXPECT_EQ(std::count(platform.Journal().begin(), platform.Journal().end(), "CancelAll"), c.grant ? 1 : 0);
        int summaries = 0;
        // The comparison gives a bool that adds 0 or 1, so this counts the lines with the summary
        // text.
        for (auto& line : log.Lines()) summaries += line.text.find("notifications from collection") != std::string::npos;
        EXPECT_EQ(summaries, c.grant ? 1 : 0) << "the answer is handled once";
        // The manager is reached through static calls, so the old one has to be gone before the
        // next case makes its own. The destroy takes effect during the frame that follows.
        engine().Destroy(manager.gameObject());
        StepFrame();
        log.Clear();
    }
}

TEST_F(DeviceNotificationsTest, ARefusedStartLeavesWhatWasScheduledAndLaterStartsDoNotAskAgain) {
    auto definitions = Load(kThree);
    // Scheduled on an earlier start; the player has refused since.
    std::ofstream(data.Path() / "notifications.json")
        << R"({"version":1,"permission":"Denied","scheduled":[{"id":"old","trigger":{"kind":"interval","seconds":1e10}}]})";
    // The stream above is a temporary that closes at the end of its statement, so the file is
    // complete when the platform reads it here. An interval of 1e10 seconds is over 300 years, so
    // the old entry cannot fire during the test.
    auto& again = InstallPlatform(true);
    auto& manager = MakeManager();
    DeviceNotificationManager::RequestNotification(definitions);
    StepFrames(3);
    EXPECT_FALSE(manager.HasPermission());
    // The old entry is still there because a refusal stops before the step that cancels the
    // schedule.
    EXPECT_EQ(ScheduledIds(again), std::vector<std::string>{"old"});
    EXPECT_EQ(again.PermissionPrompts(), 0) << "the stored answer is given without asking";
}

TEST_F(DeviceNotificationsTest, OneDefinition) {
    struct Case {
        const char* asset;
        Json fields;
        std::function<void(const LocalNotification&)> check;
    };
    // The asset names double as the expected ids, so one lookup by asset name serves every row.
    // The sound rows show that soundName counts just when playSound is true, and that playSound
    // with an empty name leaves the sound file empty.
    const Case cases[] = {
        {"def", {{"title", "T"}}, [](const LocalNotification& n) { EXPECT_EQ(n.title, "T"); }},
        {"nosound", {{"notificationId", "nosound"}, {"playSound", true}, {"soundName", ""}},
         [](const LocalNotification& n) { EXPECT_EQ(n.soundFile, ""); }},
        {"sound",
         {{"notificationId", "sound"}, {"playSound", true}, {"soundName", "ding.wav"}, {"subtitle", "Sub"},
          {"badgeNumber", 3}},
         [](const LocalNotification& n) {
             EXPECT_EQ(n.soundFile, "ding.wav");
             EXPECT_EQ(n.subtitle, "Sub");
             EXPECT_EQ(n.badge, 3);
         }},
        {"muted", {{"notificationId", "muted"}, {"playSound", false}, {"soundName", "ding.wav"}},
         [](const LocalNotification& n) { EXPECT_EQ(n.soundFile, ""); }},
        {"odd", {{"notificationId", "odd"}, {"triggerType", 7}, {"timeIntervalSeconds", 90}, {"repeats", true}},
         [](const LocalNotification& n) {
             EXPECT_EQ(n.trigger.kind, NotificationTrigger::Kind::TimeInterval) << "neither kind: an interval";
             EXPECT_EQ(n.trigger.seconds, 90);
             EXPECT_TRUE(n.trigger.repeats);
         }},
        {"calendar", {{"notificationId", "calendar"}, {"triggerType", 1}, {"calendarDateTime", {{"hour", 9}, {"minute", 30}}}},
         [](const LocalNotification& n) {
             EXPECT_EQ(n.trigger.kind, NotificationTrigger::Kind::Calendar);
             // The definition gives an hour and a minute; the parts left out stay wildcards, so
             // this matches 09:30 on any day.
             EXPECT_EQ(n.trigger.date.ToString(), "*-*-* 09:30:*");
         }},
    };
    // The rows are loaded and requested together, so the test also shows that definitions do not
    // disturb one another within one collection.
    std::vector<std::pair<std::string, Json>> assets;
    for (const auto& c : cases) assets.emplace_back(c.asset, c.fields);
    auto definitions = Load(assets);
    auto& platform = InstallPlatform();
    MakeManager();
    DeviceNotificationManager::RequestNotification(definitions);
    StepFrames(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        const auto* n = Find(platform, c.asset);  // "def" has no id: its asset name stands in
        ASSERT_NE(n, nullptr);
        c.check(*n);
    }
}

TEST(NotificationCustomDataTest, IsReadAsJsonWithAFallback) {
    using Form = NotificationCustomData::Form;
    using Pairs = std::map<std::string, std::string>;
    struct Case {
        const char* text;
        Form form;
        Pairs pairs;
    };
    // JSON is tried first, which keeps the colon in "09:30" and the comma in "x,y" intact. Text in
    // braces that is not JSON is split at commas and then at the colon: a and b survive without
    // their spaces and quotes, while "broken" has no colon and "c:d:e" has two, so both are
    // dropped. Numbers, booleans and nested objects become their JSON text. The array [1,2] is
    // valid JSON but has no keys, so it is unreadable.
    const Case cases[] = {
        {"{}", Form::Empty, {}},
        {"  ", Form::Empty, {}},
        {R"({"a":"1","b":"2"})", Form::Json, {{"a", "1"}, {"b", "2"}}},
        {R"({"at":"09:30","list":"x,y"})", Form::Json, {{"at", "09:30"}, {"list", "x,y"}}},
        {R"({"n":3,"on":true,"deep":{"k":1}})", Form::Json, {{"deep", R"({"k":1})"}, {"n", "3"}, {"on", "true"}}},
        {"{a: 1, b : \"2\", broken, c:d:e}", Form::Pairs, {{"a", "1"}, {"b", "2"}}},
        {"screen=lobby", Form::Unreadable, {}},
        {"[1,2]", Form::Unreadable, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = NotificationCustomData::Read(c.text);
        EXPECT_EQ(got.form, c.form);
        EXPECT_EQ(got.pairs, c.pairs);
    }
}

TEST_F(DeviceNotificationsTest, UnreadableCustomDataIsLoggedAndTheNotificationStillGoes) {
    auto definitions = Load({{"def", {{"customData", "screen=lobby"}}}});
    auto& platform = InstallPlatform();
    MakeManager();
    DeviceNotificationManager::RequestNotification(definitions);
    StepFrames(4);
    ASSERT_EQ(platform.Entries().size(), 1u);
    // Custom data that cannot be read costs the notification its userInfo, not its place in the
    // schedule.
    EXPECT_TRUE(platform.Entries()[0].notification.userInfo.empty());
    EXPECT_TRUE(log.Contains("[DeviceNotifications] Error parsing custom data JSON: "));
}

TEST_F(DeviceNotificationsTest, FailuresAreLoggedPerNotification) {
    auto definitions = Load(kThree);
    auto& platform = InstallPlatform();
    auto& manager = MakeManager();
    // The script is set before the request, so that both attempts of this request meet the
    // failure.
    platform.Script().failScheduling = true;
    DeviceNotificationManager::RequestNotification(definitions);
    StepFrames(4);
    // The manager records what the platform accepted, so failed attempts must not show up in its
    // own list.
    EXPECT_TRUE(manager.GetScheduledNotifications().empty());
    int failures = 0;
    for (auto& line : log.Lines()) failures += line.text.find("Failed to schedule notification: ") != std::string::npos;
    // There are two failures from three definitions: later is not scheduled automatically, so it
    // is not attempted.
    EXPECT_EQ(failures, 2);

    manager.CancelNotification("");
    EXPECT_TRUE(log.Contains("[DeviceNotifications] Cannot cancel notification: Invalid ID"));
    // The empty braces make an empty collection. It is reported in the log and nothing is
    // scheduled.
    DeviceNotificationManager::RequestNotification({});
    StepFrames(3);
    EXPECT_TRUE(log.Contains("[DeviceNotifications] Cannot schedule notifications: Collection is null or empty"));
}

TEST_F(DeviceNotificationsTest, ReceivedNotificationsAreLoggedAndRefreshReadsThePlatform) {
    auto definitions = Load(kThree);
    auto& platform = InstallPlatform();
    auto& manager = MakeManager();
    DeviceNotificationManager::RequestNotification(definitions);
    StepFrames(4);
    // The gift is due after 60 seconds. At 59 it must still be silent, and two seconds more bring
    // the time to about 61, past the gift but well before hearts at 120.
    StepSeconds(59);
    EXPECT_FALSE(log.Contains("Received notification: Gift"));
    StepSeconds(2);
    EXPECT_TRUE(log.Contains("[DeviceNotifications] Received notification: Gift"));
    EXPECT_EQ(ScheduledIds(platform), std::vector<std::string>{"hearts"}) << "a one-off leaves the schedule";
    // The refresh is answered on a later frame, so the manager's list is checked after stepping.
    // It then matches the platform: hearts is left and the delivered gift is gone.
    manager.RefreshScheduledNotifications();
    StepFrames(2);
    EXPECT_TRUE(log.Contains("[DeviceNotifications] Found 1 scheduled notifications"));
    EXPECT_EQ(manager.GetScheduledNotifications().count("hearts"), 1u);
    EXPECT_EQ(manager.GetScheduledNotifications().count("daily_gift"), 0u);
}

TEST_F(DeviceNotificationsTest, ADamagedScheduleFileIsMovedAsideAndReadAsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The last two rows are valid JSON, so parsing alone is not enough: a file without its
    // schedule or its version counts as damaged as a whole.
    const Case cases[] = {
        {"cut short", R"({"version":1,"permission":"Authorized","sched)"},
        {"no schedule", R"({"version":1,"permission":"Authorized"})"},
        {"no version", R"({"permission":"Authorized","scheduled":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy moved aside by the previous case is still in the folder and would spoil the
        // file count below.
        for (auto& f : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(f.path());
        std::ofstream(data.Path() / "notifications.json") << c.text;
        auto& platform = InstallPlatform(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
        EXPECT_TRUE(platform.Entries().empty());
        // The damaged texts say Authorized, but nothing from such a file is used, not even the
        // permission.
        EXPECT_EQ(platform.Permission(), NotificationAuthorization::NotDetermined) << "asked again";
        int files = 0;
        for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator(data.Path())) ++files;
        EXPECT_EQ(files, 1) << "the damaged copy is kept aside";
        log.Clear();
    }
}

TEST_F(DeviceNotificationsTest, DamagedEntriesAreSkipped) {
    // Here the file as a whole is sound, so entries are judged one by one. An empty id, an unknown
    // trigger kind and seconds given as text each drop their own entry, while the good entry and
    // the stored permission stay.
    std::ofstream(data.Path() / "notifications.json") << R"({"version":1,"permission":"Authorized","scheduled":[
        {"id":"ok","title":"Fine","trigger":{"kind":"interval","seconds":30}},
        {"id":"","trigger":{"kind":"interval","seconds":30}},
        {"id":"bad","trigger":{"kind":"teleport"}},
        {"id":"nan","trigger":{"kind":"interval","seconds":"soon"}}]})";
    auto& platform = InstallPlatform(true);
    EXPECT_EQ(ScheduledIds(platform), std::vector<std::string>{"ok"});
    EXPECT_EQ(platform.Permission(), NotificationAuthorization::Authorized);
}

// The game's own definitions through the whole start-up.
TEST_F(DeviceNotificationsTest, StartUpWritesTheScheduleFromTheDefinitions) {
    // The file-backed platform goes in before the installers and the first scene, so the
    // start-up's own request reaches it and writes to the test's folder.
    auto& platform = InstallPlatform(true);
    CoreInstaller::Install(engine());
    EconomyInstaller::Install(engine());
    ServicesInstaller::Install(engine());
    // The shop packs of the features layer in the preload, read as plain data.
    for (const char* type : {"BuyableItemPack", "FreeShopItemPack"})
        engine().Service<AssetLoader>().Types().Register<DataAsset>(type);
    // An empty scene takes the place of gameplay. Its build index 1 is what the loop below waits
    // for as the sign that start-up has finished.
    engine().Scenes().Register("GamePlayScene", 1, [](Engine&) {});
    engine().Scenes().LoadScene(0);
    // The bound of 600 frames makes a start-up that gets stuck fail at the checks below instead of
    // running on forever.
    for (int i = 0; i < 600 && engine().Scenes().ActiveScene().buildIndex != 1; ++i) StepFrame();
    StepFrames(5);
    EXPECT_EQ(ScheduledIds(platform), (std::vector<std::string>{"hearts_full", "daily_gift", "come_back"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    std::ifstream in(data.Path() / "notifications.json");
    const auto file = nlohmann::json::parse(in);
    EXPECT_EQ(file["permission"], "Authorized");
    ASSERT_EQ(file["scheduled"].size(), 3u);
    // 86400 seconds is 24 * 60 * 60, so with repeats set this notification comes once a day.
    EXPECT_EQ(file["scheduled"][1]["trigger"]["seconds"], 86400.0);
    EXPECT_EQ(file["scheduled"][1]["trigger"]["repeats"], true);
    EXPECT_EQ(file["scheduled"][1]["userInfo"]["screen"], "daily_reward");
    EXPECT_EQ(file["scheduled"][2]["subtitle"], "New levels are cooking");

    // A second start counts the intervals from its own moment.
    const double firstAt = file["scheduled"][0]["scheduledAt"];
    clock().Advance(1000);
    // The new platform reads the file the first one wrote, including the permission, which is why
    // no prompt is expected at the end.
    auto& next = InstallPlatform(true);
    auto* manager = DeviceNotificationManager::Instance();
    ASSERT_NE(manager, nullptr);
    // One definition is requested although three are stored. The schedule must end with that one
    // alone, because a granted request clears what was there before.
    DeviceNotificationManager::RequestNotification({DeviceNotificationManager::GetNotificationData("hearts_full")});
    StepFrames(4);
    ASSERT_EQ(ScheduledIds(next), std::vector<std::string>{"hearts_full"});
    // The clock moved by 1000 seconds between the starts. An entry merely kept from the file would
    // still carry firstAt and fail here.
    EXPECT_GE(next.Entries()[0].scheduledAt, firstAt + 1000);
    EXPECT_EQ(next.PermissionPrompts(), 0);
}

}  // namespace
}  // namespace Zorvik::Utilities::DeviceNotifications
