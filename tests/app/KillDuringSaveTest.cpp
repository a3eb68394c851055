#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "tests/app/ChildProcess.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;

// The frame a store file holds (0 before the first), checked against its
// payload; nothing when the file is missing, does not parse or the two
// disagree.
std::optional<int> StoredFrame(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    const auto doc = nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}), nullptr, false);
    if (!doc.is_object() || !doc.contains("version") || doc["version"] != 1 || !doc.contains("values")) return {};
    const auto& values = doc["values"];
    if (!values.is_object()) return {};
    if (!values.contains("frame")) return 0;
    if (!values.contains("payload")) return {};
    const auto& frame = values["frame"]["value"];
    const auto& payload = values["payload"]["value"];
    if (!frame.is_number_integer() || !payload.is_string()) return {};
    const int n = frame.get<int>();
    if (payload.get<std::string>() != std::string(2 * 1024, 'x') + std::to_string(n)) return {};
    return n;
}

int Count(const fs::path& dir, const std::string& infix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(infix) != std::string::npos;
    return n;
}

// A program that saves every frame is killed at random frames, round after
// round, in one data folder. Whatever moment the kill hits, every file
// parses afterwards and holds at least what was reported saved before it.
TEST(KillDuringSaveTest, EveryFileParsesAndNothingSavedBeforeTheKillIsLost) {
    const fs::path dir = fs::temp_directory_path() / ("emberlane-kill-" + std::to_string(::getpid()));
    const fs::path account = dir / "cloud-account" / "account.json";
    fs::remove_all(dir);
    std::mt19937 random(14);
    std::uniform_int_distribution<int> framesBeforeKill(1, 8);
    // A frame of the program takes a fraction of a millisecond, most of it
    // writing: a random pause after the last frame seen spreads the kills
    // over the frame. What the test asserts does not depend on where it lands.
    std::uniform_int_distribution<int> pauseMicroseconds(0, 500);
    int saved = 0, synced = 0, leftOver = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChildProcess child(SAVE_LOOP_BINARY, {dir.string(), "1000000"});
        ASSERT_TRUE(child.Started());
        for (int frames = framesBeforeKill(random); frames > 0;) {
            const auto line = child.NextLine();
            ASSERT_TRUE(line) << child.Output();
            if (line->starts_with("saved ")) {
                const int n = std::stoi(line->substr(6));
                EXPECT_EQ(n, saved + 1) << "counts on from what was saved";
                saved = n;
                --frames;
            } else if (line->starts_with("account ")) {
                synced = std::stoi(line->substr(8));
            } else if (line.value().find("did not finish") != std::string::npos) {
                ++leftOver;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        child.Signal(SIGKILL);
        ASSERT_EQ(child.Wait(), 128 + SIGKILL);

        const auto prefs = StoredFrame(dir / "prefs.json");
        const auto device = StoredFrame(dir / "cloud-device.json");
        ASSERT_TRUE(prefs && device) << "a file that does not parse";
        EXPECT_GE(*prefs, saved);
        EXPECT_GE(*device, saved);
        if (synced > 0 || fs::exists(account)) {
            const auto shared = StoredFrame(account);
            ASSERT_TRUE(shared) << "the account does not parse";
            EXPECT_GE(*shared, synced);
        }
        saved = std::max(*prefs, *device);  // where the next run counts on from
        EXPECT_EQ(Count(dir, ".damaged-") + Count(account.parent_path(), ".damaged-"), 0);
    }
    // A last run that ends by itself leaves no temporary file behind.
    ChildProcess last(SAVE_LOOP_BINARY, {dir.string(), "1"});
    EXPECT_EQ(last.Wait(), 0) << last.Output();
    EXPECT_EQ(Count(dir, ".tmp.") + Count(account.parent_path(), ".tmp."), 0);
    RecordProperty("temporary files left by a kill", leftOver);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Zorvik::Testing
