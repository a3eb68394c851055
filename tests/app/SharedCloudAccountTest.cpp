#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/FileLock.h"
#include "tests/app/ChildProcess.h"
#include "tests/app/StoreFiles.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// How late a run whose lock the test lets go of during it plays its script:
// the test lets go as soon as it reads that the first synchronisation has
// failed, while the game runs on at thousands of frames a second, so the
// script waits thousands of frames for the account to be free.
constexpr int kLate = 3000;

// The saved value of `key` in a store file, or null.
Json Saved(const fs::path& file, const std::string& key) { return EntryValue(StoreEntries(file), key); }

// Whether a store entry is held only as a default.
bool IsDefault(const Json& entry) { return entry.value("default", false) == true; }

// The dump object at `path`, or null.
Json DumpObject(const fs::path& dump, const std::string& path) {
    const Json doc = ReadJsonFile(dump);
    if (doc.is_object())
        for (const auto& o : doc["objects"])
            if (o["path"] == path) return o;
    return {};
}

// The text of the dump object at `path`, or nothing.
std::optional<std::string> DumpText(const fs::path& dump, const std::string& path) {
    const Json o = DumpObject(dump, path);
    if (o.is_object() && o.contains("text")) return o["text"].get<std::string>();
    return {};
}

// Two installs of the game, each with its own data folder, on one cloud account.
class SharedCloudAccountTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("emberlane-shared-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path cloud = dir / "cloud";
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // The game headless on `data` and the shared account.
    std::unique_ptr<ChildProcess> Start(const fs::path& data, std::vector<std::string> more) {
        std::vector<std::string> args = {"--headless", "--seed", "1", "--data-dir", data.string(),
                                         "--cloud-dir", cloud.string()};
        args.insert(args.end(), more.begin(), more.end());
        auto game = std::make_unique<ChildProcess>(EMBERLANE_BINARY, args,
                                                   ChildProcess::Env{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_TRUE(game->Started());
        return game;
    }
    // Runs the game to its end; its output.
    std::string Run(const fs::path& data, std::vector<std::string> more) {
        return Finish(*Start(data, std::move(more)));
    }
    static std::string Finish(ChildProcess& game) {
        EXPECT_EQ(game.Wait(60), 0) << game.Output();
        return game.Output();
    }
    // Runs the game while another process holds the account's lock, which
    // it lets go of once the game's first synchronisation has failed: the
    // game starts cut off, and its later synchronisations find the account
    // free.
    std::string RunCutOffAtItsStart(const fs::path& data, std::vector<std::string> more) {
        fs::create_directories(cloud);
        std::optional<Platform::FileLock> other(std::in_place, cloud / "account.json.lock");
        EXPECT_TRUE(other->Held()) << other->Error();
        auto game = Start(data, std::move(more));
        EXPECT_TRUE(game->WaitForLine("Load cloud result: False")) << game->Output();
        other.reset();
        return Finish(*game);
    }
    // Install B, holding `device`, on the account holding `account`: B
    // starts cut off and plays `script` (of `frames` frames) once the
    // account is free, its scene dumped to b.json. Its output.
    std::string RunBCutOffThenFree(const Json& account, const Json& device, const std::string& script, int frames) {
        fs::create_directories(cloud);
        fs::create_directories(dir / "B");
        AddEntries(cloud / "account.json", account);
        AddEntries(dir / "B" / "cloud-device.json", device);
        return RunCutOffAtItsStart(dir / "B", {"--frames", std::to_string(kLate + frames), "--pointer-script",
                                               Delayed(script, kLate).string(), "--dump-scene",
                                               (dir / "b.json").string()});
    }
    // A pointer script of tests/app with every action `frames` later.
    fs::path Delayed(const std::string& script, int frames) {
        std::ifstream in(kScripts / script);
        std::ofstream out(dir / script);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            int frame = 0;
            std::string rest;
            if (line.empty() || line[0] == '#' || !(fields >> frame)) continue;
            std::getline(fields, rest);
            out << frame + frames << rest << '\n';
        }
        return dir / script;
    }
    // A boot waits for the account's lock before its first synchronisation
    // gives up: a script of a run cut off starts this many frames late (the
    // level stands still until the first drag).
    static constexpr int kAfterTheLockWait = 200;
    // Runs the game on `data` while another process holds the account's
    // lock, so its first synchronisation fails; `script`, if any, starts
    // kAfterTheLockWait frames late. Its output.
    std::string RunCutOff(const fs::path& data, int frames, const char* script = nullptr) {
        Platform::FileLock other(cloud / "account.json.lock");
        EXPECT_TRUE(other.Held()) << other.Error();
        std::vector<std::string> args = {"--frames", std::to_string(frames)};
        if (script) args.insert(args.end(), {"--pointer-script", Delayed(script, kAfterTheLockWait).string()});
        const std::string out = Run(data, args);
        EXPECT_NE(out.find("Load cloud result: False"), std::string::npos) << out;
        return out;
    }
};

// Install A wins the first level (3 stars, 50 bricks) and synchronises.
// Install B starts while another process holds the account's lock, so its
// first synchronisation fails and it starts as a new player; on its next
// start the account is free. Whatever B's first start built for itself (its
// currencies, the star chest's record, the day and its daily reward) it
// holds only as defaults, so A's saved values stand in the account, key by
// key; what B really changed while cut off (the one star of a lost level,
// the chest's progress with it, the item the lost level left) is the later
// write and wins.
TEST_F(SharedCloudAccountTest, ANewInstallCutOffAtItsFirstStartKeepsTheAccountsProgress) {
    struct Case {
        const char* name;
        const char* script;  // what B plays while cut off, if anything
        int frames;
        std::set<std::string> played;  // the keys B changes by play while cut off
        int stars;                     // in the account afterwards
    };
    const Case cases[] = {
        {"B only starts", nullptr, 200, {}, 3},
        {"B loses the first level", "LoseAndRetry.pointer", 3880 + kAfterTheLockWait,
         {"Star", "Star_total", "STAR_CHEST_DATA", "inventory_items"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path a = dir / "A", b = dir / "B";
        Run(a, {"--frames", "400", "--pointer-script", (kScripts / "WinFirstLevel.pointer").string()});
        const Json afterA = StoreEntries(cloud / "account.json");
        ASSERT_EQ(afterA["Star"]["value"], 3);
        ASSERT_EQ(afterA["Brick"]["value"], 50);
        RunCutOff(b, c.frames, c.script);
        const Json cutOff = StoreEntries(b / "cloud-device.json");
        for (const auto& [key, entry] : cutOff.items())
            EXPECT_EQ(IsDefault(entry), !c.played.contains(key))
                << key << " after B's first start: " << entry.dump();

        const std::string out = Run(b, {"--frames", "120", "--dump-scene", (dir / "again.json").string()});
        EXPECT_NE(out.find("Load cloud result: True"), std::string::npos) << out;
        const Json merged = StoreEntries(cloud / "account.json");
        for (const auto& [key, entry] : merged.items()) {
            SCOPED_TRACE(key);
            if (c.played.contains(key))
                EXPECT_EQ(entry, cutOff[key]) << "B's play is the later write";
            else if (afterA.contains(key) && !IsDefault(afterA[key]))
                EXPECT_EQ(entry, afterA[key]) << "A's saved value stands";
            else
                EXPECT_TRUE(IsDefault(entry)) << "neither played it: " << entry.dump();
        }
        for (const auto& [key, entry] : afterA.items()) EXPECT_TRUE(merged.contains(key)) << key;
        EXPECT_EQ(StoreEntries(b / "cloud-device.json"), merged) << "B holds what the account holds";
        EXPECT_EQ(merged["Star"]["value"], c.stars);
        EXPECT_EQ(DumpText(dir / "again.json", "LevelHud(Clone)/TopPanel/LevelText"), "2") << "B goes on with A's level";
    }
}

// The account's day is yesterday, with its free gift taken. Install B starts
// cut off today and, in the lobby, takes the gift or not; then it starts with
// the account free and opens the daily reward panel. B's day is the later
// one and is taken whole: the gift is there unless B took it.
TEST_F(SharedCloudAccountTest, TheDayANewInstallStartedCutOffOutranksTheAccountsEarlierDay) {
    const long long today = Today();
    // Saved yesterday by an install that played.
    auto played = [&](const char* type, const Json& value) { return Played(type, value, today - kDay + 3600); };
    const Json account = {{"LevelGamePlay", played("int", 4)},
                          {"daily_time", played("string", std::to_string(today - kDay))},
                          {"DAILY_REWARD_FREE_CLAIMED", played("bool", true)},
                          {"DAILY_REWARD_LAST_AD", played("int", 0)},
                          {"DAILY_REWARD_CURRENT_PACKAGE", played("int", 0)}};
    struct Case {
        const char* name;
        // B claims the free gift while cut off: it holds a level counter of
        // 4 (and no daily reward), so it opens the lobby.
        bool takesTheGift;
        bool claimableAgain;  // the gift can be claimed on B's next start
    };
    const Case cases[] = {
        {"B only starts", false, true},
        {"B takes the gift", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(cloud);
        const fs::path b = dir / "B";
        std::ofstream(cloud / "account.json") << Json{{"version", 1}, {"values", account}}.dump() << '\n';
        if (c.takesTheGift) {
            fs::create_directories(b);
            std::ofstream(b / "cloud-device.json")
                << Json{{"version", 1}, {"values", {{"LevelGamePlay", account["LevelGamePlay"]}}}}.dump() << '\n';
        }
        {
            const std::string out = c.takesTheGift ? RunCutOff(b, 260 + kAfterTheLockWait, "LobbyDailyGift.pointer")
                                                   : RunCutOff(b, 200);
            EXPECT_EQ(out.find("DailyFreeReward") != std::string::npos, c.takesTheGift) << out;
        }
        const std::string out =
            Run(b, {"--frames", "260", "--pointer-script", (kScripts / "LobbyDailyGift.pointer").string()});
        EXPECT_NE(out.find("Load cloud result: True"), std::string::npos) << out;
        EXPECT_EQ(out.find("DailyFreeReward") != std::string::npos, c.claimableAgain) << out;
        EXPECT_EQ(Saved(b / "cloud-device.json", "daily_time"), std::to_string(today));
        EXPECT_EQ(Saved(b / "cloud-device.json", "DAILY_REWARD_FREE_CLAIMED"), true);
        EXPECT_EQ(Saved(b / "cloud-device.json", "DAILY_REWARD_LAST_AD"), -1);
    }
}

// B and the account hold today's daily record: the free gift (80 coins) was
// taken an hour ago. Install A starts today while another process holds the
// account's lock, so what it does to the day it does cut off: it resets
// yesterday's record it holds, or, a new install, it watches the day's first
// advert. A then starts with the account free, and B after it. Within one
// day the copy further along wins whatever the stamps, keeping the gift
// taken: B's claim pays nothing.
TEST_F(SharedCloudAccountTest, OneDaysGiftIsPaidOnceAcrossInstalls) {
    const long long now = NowSeconds();
    const long long today = now / kDay * kDay;
    auto day = [&](long long reset, bool taken, long long written) {
        return Json{{"LevelGamePlay", Played("int", 4, written)},
                    {"daily_time", Played("string", std::to_string(reset / kDay * kDay), written)},
                    {"DAILY_REWARD_LAST_DATE", Played("string", DateText(reset), written)},
                    {"DAILY_REWARD_FREE_CLAIMED", Played("bool", taken, written)},
                    {"DAILY_REWARD_LAST_AD", Played("int", -1, written)},
                    {"DAILY_REWARD_CURRENT_WATCHED_ADS", Played("int", 0, written)},
                    {"DAILY_REWARD_CURRENT_PACKAGE", Played("int", 2, written)}};
    };
    Json shared = day(today, true, now - 3600);
    shared["Coin"] = Played("int", 1000, now - 3600);
    struct Case {
        const char* name;
        Json a;                // A's device copy
        const char* script;    // what A plays while cut off, if anything
        int frames;
        int lastAd;            // the day's last claimed advert afterwards
        int coins;             // in the account before B's start
    };
    const Case cases[] = {
        {"A resets yesterday's record", day(today - kDay + 3600, true, today - kDay + 3600), nullptr, 200, -1, 1000},
        // A's 200 coins and the 100 of its advert are a later write.
        {"A, new, watches an advert", Json{{"LevelGamePlay", Played("int", 4, 1)}}, "LobbyDailyAdvert.pointer",
         600 + kAfterTheLockWait, 0, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        const fs::path a = dir / "A", b = dir / "B";
        for (const auto& [folder, values] : {std::pair{cloud / "account.json", shared},
                                             std::pair{b / "cloud-device.json", shared},
                                             std::pair{a / "cloud-device.json", c.a}}) {
            fs::create_directories(folder.parent_path());
            std::ofstream(folder) << Json{{"version", 1}, {"values", values}}.dump() << '\n';
        }
        {
            const std::string out = RunCutOff(a, c.frames, c.script);
            EXPECT_EQ(out.find("DailyAdReward_1") != std::string::npos, c.script != nullptr) << out;
        }
        EXPECT_EQ(Saved(a / "cloud-device.json", "DAILY_REWARD_FREE_CLAIMED"), false) << "A's own day, cut off";
        EXPECT_NE(Run(a, {"--frames", "120"}).find("Load cloud result: True"), std::string::npos);
        EXPECT_EQ(Saved(cloud / "account.json", "Coin"), c.coins);

        const std::string out =
            Run(b, {"--frames", "260", "--pointer-script", (kScripts / "LobbyDailyGift.pointer").string()});
        EXPECT_NE(out.find("Load cloud result: True"), std::string::npos) << out;
        EXPECT_EQ(out.find("DailyFreeReward"), std::string::npos) << "the gift was paid again";
        for (const fs::path& file : {cloud / "account.json", b / "cloud-device.json"}) {
            SCOPED_TRACE(file.string());
            EXPECT_EQ(Saved(file, "Coin"), c.coins);
            EXPECT_EQ(Saved(file, "daily_time"), std::to_string(today));
            EXPECT_EQ(Saved(file, "DAILY_REWARD_FREE_CLAIMED"), true);
            EXPECT_EQ(Saved(file, "DAILY_REWARD_LAST_AD"), c.lastAd) << "the advert A counted stays counted";
        }
    }
}

// An install with a level counter of 4 and nothing else opens the lobby while
// cut off: the buildings' records it writes there are its defaults, and on
// its next start the account's building progress stands.
TEST_F(SharedCloudAccountTest, AFirstLobbyCutOffKeepsTheAccountsBuildings) {
    fs::create_directories(cloud);
    const fs::path b = dir / "B";
    fs::create_directories(b);
    const Json account = Json::parse(R"json({
        "LevelGamePlay":{"type":"int","value":4,"written":1767225600.5},
        "BuildingManager":{"type":"string","value":"{\"currentBuildingIndex\":0,\"isLastBuildingCompleted\":false}","written":1767225600.5},
        "Building_Bakery(Clone)":{"type":"string","value":"{\"buildingPartCurrentBricks\":[4,0,0,0]}","written":1767225600.5}})json");
    std::ofstream(cloud / "account.json") << Json{{"version", 1}, {"values", account}}.dump() << '\n';
    std::ofstream(b / "cloud-device.json")
        << Json{{"version", 1}, {"values", {{"LevelGamePlay", account["LevelGamePlay"]}}}}.dump() << '\n';
    {
        const std::string out = RunCutOff(b, 200);
        EXPECT_NE(out.find("Successfully loaded building 0"), std::string::npos) << out;
    }
    const Json cutOff = StoreEntries(b / "cloud-device.json");
    EXPECT_TRUE(cutOff.contains("Building_Bakery(Clone)"));
    for (const auto& [key, entry] : cutOff.items())
        EXPECT_EQ(IsDefault(entry), key != "LevelGamePlay") << key << " after the first lobby: " << entry.dump();

    const std::string out = Run(b, {"--frames", "120"});
    EXPECT_NE(out.find("Load cloud result: True"), std::string::npos) << out;
    const Json merged = StoreEntries(cloud / "account.json");
    for (const auto& [key, entry] : account.items()) EXPECT_EQ(merged[key], entry) << key;
    EXPECT_EQ(Saved(b / "cloud-device.json", "Building_Bakery(Clone)"), account["Building_Bakery(Clone)"]["value"]);
}

// The account holds 5000 coins and five auto-packs, saved by play. Install
// B, a new install, wins the first level and taps Next in a run whose first
// synchronisation did not bring them in: it started cut off (the lock let
// go once that synchronisation had failed) from an account on which install
// A had won the first level, or another install saved them after it (they
// are written into the account while B runs). The synchronisation after the win brings them in,
// and B plays on from them: the next level's HUD shows 5010 coins and the
// bar five auto-packs, and its save of the coins keeps them, on the device
// and, after B's next start, in the account.
TEST_F(SharedCloudAccountTest, ALaterSynchronisationOfTheRunBringsInTheAccountsProgress) {
    struct Case {
        const char* name;
        bool cutOffAtItsStart;  // else the account gains them while B runs
    };
    const Case cases[] = {{"B starts cut off", true}, {"another install saves while B runs", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path a = dir / "A", b = dir / "B";
        if (c.cutOffAtItsStart)
            Run(a, {"--frames", "400", "--pointer-script", (kScripts / "WinFirstLevel.pointer").string()});
        const long long written = c.cutOffAtItsStart ? NowSeconds() - 3600 : NowSeconds();
        const Json progress = {
            {"Coin", Played("int", 5000, written)},
            {"inventory_items", Played("string", Json{{"AutoPack", R"({"Quantity":5})"}}.dump(), written)}};
        const std::vector<std::string> args = {"--frames", std::to_string(kLate + 700), "--pointer-script",
                                               Delayed("WinAndNext.pointer", kLate).string(), "--dump-scene",
                                               (dir / "b.json").string()};
        std::string out;
        if (c.cutOffAtItsStart) {
            AddEntries(cloud / "account.json", progress);
            out = RunCutOffAtItsStart(b, args);
            EXPECT_NE(out.find("Load cloud result: False"), std::string::npos) << out;
        } else {
            auto game = Start(b, args);
            EXPECT_TRUE(game->WaitForLine("Load cloud result: True")) << game->Output();
            // A hold on the lock keeps B's later synchronisation out while the account is written.
            {
                Platform::FileLock other(cloud / "account.json.lock");
                ASSERT_TRUE(other.Held()) << other.Error();
                AddEntries(cloud / "account.json", progress);
            }
            out = Finish(*game);
        }
        ASSERT_NE(out.find("Sync success"), std::string::npos) << "the synchronisation after the win: " << out;
        EXPECT_EQ(DumpText(dir / "b.json", "LevelHud(Clone)/TopPanel/LevelText"), "2");
        EXPECT_EQ(DumpText(dir / "b.json", "LevelHud(Clone)/Coins/Text"), "5010");
        EXPECT_EQ(DumpText(dir / "b.json", "BoosterBar(Clone)/Bar/AutoPackBooster/Amount/Text"), "5");
        EXPECT_EQ(Saved(b / "cloud-device.json", "Coin"), 5010);
        EXPECT_EQ(Saved(b / "cloud-device.json", "inventory_items"), progress["inventory_items"]["value"]);

        const std::string again = Run(b, {"--frames", "120"});
        EXPECT_NE(again.find("Load cloud result: True"), std::string::npos) << again;
        EXPECT_EQ(Saved(cloud / "account.json", "Coin"), 5010);
        EXPECT_EQ(Saved(cloud / "account.json", "inventory_items"), progress["inventory_items"]["value"]);
        EXPECT_EQ(Saved(cloud / "account.json", "LevelGamePlay"), 1);
    }
}

// The account's free gift of today was taken (1000 coins). Install B, which
// holds only a level counter of 4 and so opens the lobby, starts cut off
// and finds a day of its own with the gift there; it opens the daily panel
// and closes it, which synchronises with the account now free; it opens the
// panel again and taps Claim. The account's day has come in: the gift is
// shown as taken and nothing is paid, now or after B's next start.
TEST_F(SharedCloudAccountTest, ADaysGiftTakenOnTheAccountIsNotPaidAgainAfterALaterSynchronisation) {
    const long long today = Today();
    const long long written = std::max(today, NowSeconds() - 3600);
    auto played = [&](const char* type, const Json& value) { return Played(type, value, written); };
    const Json account = {{"LevelGamePlay", played("int", 4)},
                          {"Coin", played("int", 1000)},
                          {"daily_time", played("string", std::to_string(today))},
                          {"DAILY_REWARD_LAST_DATE", played("string", DateText(today))},
                          {"DAILY_REWARD_FREE_CLAIMED", played("bool", true)},
                          {"DAILY_REWARD_LAST_AD", played("int", -1)},
                          {"DAILY_REWARD_CURRENT_WATCHED_ADS", played("int", 0)},
                          {"DAILY_REWARD_CURRENT_PACKAGE", played("int", 0)}};
    const fs::path b = dir / "B";
    const std::string out = RunBCutOffThenFree(account, {{"LevelGamePlay", account["LevelGamePlay"]}},
                                               "LobbyDailyGiftTwice.pointer", 260);
    EXPECT_NE(out.find("Load cloud result: False"), std::string::npos) << out;
    ASSERT_NE(out.find("Sync success"), std::string::npos) << "the panel's close synchronises: " << out;
    const std::string gift = "LobbyCanvas/LobbyWidgets/DailyRewardPanel(Clone)/Panel/FreeReward/";
    EXPECT_EQ(DumpObject(dir / "b.json", gift + "Countdown")["active"], true) << "the gift is shown as taken";
    EXPECT_EQ(DumpObject(dir / "b.json", gift + "ClaimButton")["active"], false);
    EXPECT_EQ(DumpText(dir / "b.json", "LobbyCanvas/CurrencyBar/Coins/Text"), "1000");
    EXPECT_EQ(Saved(b / "cloud-device.json", "Coin"), 1000) << "no second gift";
    EXPECT_EQ(Saved(b / "cloud-device.json", "DAILY_REWARD_FREE_CLAIMED"), true);

    const std::string again = Run(b, {"--frames", "120"});
    EXPECT_NE(again.find("Load cloud result: True"), std::string::npos) << again;
    EXPECT_EQ(Saved(cloud / "account.json", "Coin"), 1000);
    EXPECT_EQ(Saved(cloud / "account.json", "DAILY_REWARD_FREE_CLAIMED"), true);
}

// Install B, on level counter 4, opens the lobby cut off ("Level 5"); the
// account holds counter 6, saved by another install after B's. The daily
// panel's close synchronises: the lobby's label names the level B plays next.
TEST_F(SharedCloudAccountTest, TheLobbyNamesTheLevelALaterSynchronisationBringsIn) {
    const fs::path b = dir / "B";
    // The script's panel opens again at 210: the run ends with it closed.
    const std::string out = RunBCutOffThenFree({{"LevelGamePlay", Played("int", 6, NowSeconds() - 1800)}},
                                               {{"LevelGamePlay", Played("int", 4, NowSeconds() - 3600)}},
                                               "LobbyDailyGiftTwice.pointer", 200);
    ASSERT_NE(out.find("Sync success"), std::string::npos) << "the panel's close synchronises: " << out;
    EXPECT_EQ(Saved(b / "cloud-device.json", "LevelGamePlay"), 6);
    EXPECT_EQ(DumpText(dir / "b.json", "LobbyCanvas/LobbyWidgets/CurrentLevel/Text"), "Level 7");
}

// The account holds level counter 5, saved by another install. Install B,
// new, wins the first level: cut off for its whole run, or online while the
// other install saves the 5 during B's run. Its counter of 1 is the later
// write, but the counter merges by the higher: after the win's
// synchronisation, or B's next start, the account and B hold 5 and B plays
// on from level 6.
TEST_F(SharedCloudAccountTest, AnInstallsLowerCounterTakesBackNoLevelTheAccountHolds) {
    struct Case {
        const char* name;
        bool cutOff;  // for B's whole run; else the account gains the 5 while B runs
    };
    const Case cases[] = {{"B cut off", true}, {"another install saves while B runs", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(cloud);
        const fs::path b = dir / "B";
        const Json counter = {{"LevelGamePlay", Played("int", 5, NowSeconds() - 3600)}};
        if (c.cutOff) {
            AddEntries(cloud / "account.json", counter);
            RunCutOff(b, 400 + kAfterTheLockWait, "WinFirstLevel.pointer");
            EXPECT_EQ(Saved(b / "cloud-device.json", "LevelGamePlay"), 1) << "B's own win, cut off";
        } else {
            auto game = Start(b, {"--frames", std::to_string(kLate + 700), "--pointer-script",
                                  Delayed("WinAndNext.pointer", kLate).string(), "--dump-scene",
                                  (dir / "b.json").string()});
            EXPECT_TRUE(game->WaitForLine("Load cloud result: True")) << game->Output();
            {
                Platform::FileLock other(cloud / "account.json.lock");
                ASSERT_TRUE(other.Held()) << other.Error();
                AddEntries(cloud / "account.json", counter);
            }
            const std::string out = Finish(*game);
            ASSERT_NE(out.find("Sync success"), std::string::npos) << "the synchronisation after the win: " << out;
            EXPECT_EQ(Saved(b / "cloud-device.json", "LevelGamePlay"), 5);
            EXPECT_EQ(DumpText(dir / "b.json", "LevelHud(Clone)/TopPanel/LevelText"), "6");
        }
        const std::string again = Run(b, {"--frames", "120", "--dump-scene", (dir / "again.json").string()});
        EXPECT_NE(again.find("Load cloud result: True"), std::string::npos) << again;
        EXPECT_EQ(Saved(cloud / "account.json", "LevelGamePlay"), 5);
        EXPECT_EQ(Saved(b / "cloud-device.json", "LevelGamePlay"), 5);
        EXPECT_EQ(DumpText(dir / "again.json", "LobbyCanvas/LobbyWidgets/CurrentLevel/Text"), "Level 6");
    }
}

// The account holds 10 bricks and 4 of them placed in the Bakery's
// foundation, which needs 10. Install B, which holds only a level counter
// of 4, opens the lobby cut off (an empty Bakery, no bricks), opens and
// closes the daily panel, which synchronises with the account now free, and
// holds the build button. It builds on the account's foundation: 6 bricks
// finish it and 4 are left, on the device and, after B's next start, in the
// account.
TEST_F(SharedCloudAccountTest, ALobbyBuildsOnTheAccountsBuildingAfterALaterSynchronisation) {
    const long long written = NowSeconds() - 3600;
    const Json account = {
        {"LevelGamePlay", Played("int", 4, written)},
        {"Brick", Played("int", 10, written)},
        {"Building_Bakery(Clone)", Played("string", R"({"buildingPartCurrentBricks":[4,0,0,0]})", written)},
        {"BuildingManager",
         Played("string", R"({"currentBuildingIndex":0,"isLastBuildingCompleted":false})", written)}};
    const fs::path b = dir / "B";
    const std::string out = RunBCutOffThenFree(account, {{"LevelGamePlay", account["LevelGamePlay"]}},
                                               "LobbyBuildAfterASync.pointer", 660);
    EXPECT_NE(out.find("Load cloud result: False"), std::string::npos) << out;
    ASSERT_NE(out.find("Sync success"), std::string::npos) << "the panel's close synchronises: " << out;
    EXPECT_EQ(DumpObject(dir / "b.json", "LobbyCanvas/BuildingPlot/Bakery(Clone)/Walls")["active"], true)
        << "the foundation is built";
    const Json built = R"({"buildingPartCurrentBricks":[10,0,0,0]})";
    EXPECT_EQ(Saved(b / "cloud-device.json", "Building_Bakery(Clone)"), built);
    EXPECT_EQ(Saved(b / "cloud-device.json", "Brick"), 4);

    const std::string again = Run(b, {"--frames", "120"});
    EXPECT_NE(again.find("Load cloud result: True"), std::string::npos) << again;
    EXPECT_EQ(Saved(cloud / "account.json", "Building_Bakery(Clone)"), built);
    EXPECT_EQ(Saved(cloud / "account.json", "Brick"), 4);
}

}  // namespace
}  // namespace Zorvik::Testing
