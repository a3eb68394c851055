/*
 * Starts the game as a child process on a data folder whose daily record the tests write
 * beforehand, then reads the saved entries back and searches the output for the claim. RunGame
 * waits for the process to end, so the store is read after the game has finished with it. The
 * first test gives each frame count a fresh folder shared by two starts; the second runs three
 * starts on one folder, each on what the last one saved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ChildProcess.h"
#include "tests/app/StoreFiles.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Runs the game headless on `data`; its output.
std::string RunGame(const fs::path& data, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--seed", "1", "--data-dir", data.string(),
                                     "--cloud-dir", (data / "cloud").string()};
    args.insert(args.end(), more.begin(), more.end());
    ChildProcess game(EMBERLANE_BINARY, args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_TRUE(game.Started());
    // A run still going after 60 s yields no value, which differs from 0 as well. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(game.Wait(60), 0) << game.Output();
    return game.Output();
}

// A player past the first levels took yesterday's free gift. The first start
// of the new UTC day stops after a few frames, wherever start-up is: the
// next start offers the gift again, and the lobby's daily reward panel
// claims it with the pointer.
TEST(DailyResetRestartTest, AFirstStartOfTheDayThatStopsEarlyLosesNoReset) {
    const fs::path dir = fs::temp_directory_path() / ("emberlane-daily-" + std::to_string(::getpid()));
    const long long today = Today();
    const std::string yesterday = std::to_string(today - kDay);
    bool stoppedBetweenTheDayAndItsReset = false;
    for (int frames = 1; frames <= 12; ++frames) {
        SCOPED_TRACE("first start stopped after " + std::to_string(frames) + " frames");
        // Without a fresh folder, the gift claimed in the round before would already be saved for
        // today.
        fs::remove_all(dir);
        fs::create_directories(dir);
        AddEntries(dir / "cloud-device.json", {{"LevelGamePlay", Played("int", 4, 1)},
                                               {"daily_time", Played("string", yesterday, 1)},
                                               {"DAILY_REWARD_FREE_CLAIMED", Played("bool", true, 1)},
                                               {"DAILY_REWARD_LAST_AD", Played("int", 0, 1)},
                                               {"DAILY_REWARD_CURRENT_PACKAGE", Played("int", 0, 1)}});

        RunGame(dir, {"--frames", std::to_string(frames)});
        const Json first = StoreEntries(dir / "cloud-device.json");
        // daily_time has moved to today while the claimed flag is still yesterday's true: a start
        // that went by daily_time alone would skip the reset here. One round of the twelve that
        // lands in this state is enough, hence the |=.
        stoppedBetweenTheDayAndItsReset |= EntryValue(first, "daily_time") == std::to_string(today) &&
                                           EntryValue(first, "DAILY_REWARD_FREE_CLAIMED") == true;

        const std::string out =
            RunGame(dir, {"--frames", "260", "--pointer-script", (kScripts / "LobbyDailyGift.pointer").string()});
        // The claimed flag was already true in the seeded record, so it is this output that shows
        // a new claim.
        EXPECT_NE(out.find("DailyFreeReward"), std::string::npos) << "the gift was claimed again";
        const Json second = StoreEntries(dir / "cloud-device.json");
        EXPECT_EQ(EntryValue(second, "daily_time"), std::to_string(today));
        EXPECT_EQ(EntryValue(second, "DAILY_REWARD_FREE_CLAIMED"), true);
        // The seeded value was 0; -1 shows that the reset rewrote it.
        EXPECT_EQ(EntryValue(second, "DAILY_REWARD_LAST_AD"), -1);
    }
    // If start-up changes so that no count from 1 to 12 stops in that state, the checks above
    // could pass without meeting the case; the test then fails here.
    EXPECT_TRUE(stoppedBetweenTheDayAndItsReset) << "no first start stopped after the calendar and before its reset";
    fs::remove_all(dir);
}

// The day saved as handled is tomorrow and today's gift is taken, as after
// a clock set back a day: no start resets the day, so none pays the gift
// again.
TEST(DailyResetRestartTest, AClockBehindTheHandledDayPaysNothingAgain) {
    const fs::path dir = fs::temp_directory_path() / ("emberlane-daily-behind-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const long long today = Today();
    const std::string tomorrow = std::to_string(today + kDay);
    AddEntries(dir / "cloud-device.json", {{"LevelGamePlay", Played("int", 4, 1)},
                                           {"Coin", Played("int", 200, 1)},
                                           {"daily_time", Played("string", tomorrow, 1)},
                                           {"DAILY_REWARD_LAST_DATE", Played("string", DateText(today + 3600), 1)},
                                           {"DAILY_REWARD_FREE_CLAIMED", Played("bool", true, 1)},
                                           {"DAILY_REWARD_LAST_AD", Played("int", 0, 1)},
                                           {"DAILY_REWARD_CURRENT_PACKAGE", Played("int", 0, 1)}});
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const std::string out =
            RunGame(dir, {"--frames", "260", "--pointer-script", (kScripts / "LobbyDailyGift.pointer").string()});
        // The pointer script is the one that claims the gift in the first test, so the missing
        // claim is down to the saved day and not to missing clicks.
        EXPECT_EQ(out.find("DailyFreeReward"), std::string::npos) << "the gift was paid again";
        const Json saved = StoreEntries(dir / "cloud-device.json");
        EXPECT_EQ(EntryValue(saved, "Coin"), 200);
        EXPECT_EQ(EntryValue(saved, "daily_time"), tomorrow);
        EXPECT_EQ(EntryValue(saved, "DAILY_REWARD_FREE_CLAIMED"), true);
        // Still the seeded 0, where a reset would have left -1.
        EXPECT_EQ(EntryValue(saved, "DAILY_REWARD_LAST_AD"), 0);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Zorvik::Testing
