#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/FileLock.h"
#include "tests/app/ChildProcess.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The pointer scripts beside this file.
const fs::path kScripts = fs::path(__FILE__).parent_path();

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(std::string((std::istreambuf_iterator<char>(in)), {}), nullptr, false);
}

// The saved value of `key` in a store file, or null.
Json Saved(const fs::path& file, const std::string& key) {
    const Json doc = ReadJson(file);
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].contains(key)) return nullptr;
    return doc["values"][key]["value"];
}

// The text of the dump object at `path`, or nothing.
std::optional<std::string> DumpText(const fs::path& dump, const std::string& path) {
    const Json doc = ReadJson(dump);
    if (!doc.is_object()) return {};
    for (const auto& o : doc["objects"])
        if (o["path"] == path && o.contains("text")) return o["text"].get<std::string>();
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

    // Runs the game headless on `data` and the shared account; its output.
    std::string Run(const fs::path& data, std::vector<std::string> more) {
        std::vector<std::string> args = {"--headless", "--seed", "1", "--data-dir", data.string(),
                                         "--cloud-dir", cloud.string()};
        args.insert(args.end(), more.begin(), more.end());
        ChildProcess game(EMBERLANE_BINARY, args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_TRUE(game.Started());
        EXPECT_EQ(game.Wait(60), 0) << game.Output();
        return game.Output();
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
};

// Install A wins the first level (3 stars, 50 bricks) and synchronises.
// Install B starts while another process holds the account's lock, so its
// first synchronisation fails and it starts as a new player; on its next
// start the account is free. B's defaults never replace A's progress; what
// B really changed while cut off (the one star of a lost level) is the later
// write and wins.
TEST_F(SharedCloudAccountTest, ANewInstallCutOffAtItsFirstStartKeepsTheAccountsProgress) {
    struct Case {
        const char* name;
        const char* script;  // what B plays while cut off, if anything
        int frames;
        int offlineStars;  // B's own while cut off
        int stars;         // in the account afterwards
    };
    // B's boot waits for the lock before it gives up: its script starts
    // late enough for that; the level stands still until the first drag.
    constexpr int kAfterTheLockWait = 200;
    const Case cases[] = {
        {"B only starts", nullptr, 200, 0, 3},
        {"B loses the first level", "LoseAndRetry.pointer", 3880 + kAfterTheLockWait, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path a = dir / "A", b = dir / "B";
        Run(a, {"--frames", "400", "--pointer-script", (kScripts / "WinFirstLevel.pointer").string()});
        ASSERT_EQ(Saved(cloud / "account.json", "Star"), 3);
        ASSERT_EQ(Saved(cloud / "account.json", "Brick"), 50);
        {
            Platform::FileLock other(cloud / "account.json.lock");
            ASSERT_TRUE(other.Held()) << other.Error();
            std::vector<std::string> args = {"--frames", std::to_string(c.frames)};
            if (c.script) args.insert(args.end(), {"--pointer-script", Delayed(c.script, kAfterTheLockWait).string()});
            const std::string out = Run(b, args);
            EXPECT_NE(out.find("Load cloud result: False"), std::string::npos) << out;
            EXPECT_EQ(Saved(b / "cloud-device.json", "Star"), c.offlineStars);
        }
        const std::string out = Run(b, {"--frames", "120", "--dump-scene", (dir / "again.json").string()});
        EXPECT_NE(out.find("Load cloud result: True"), std::string::npos) << out;
        for (const fs::path& store : {cloud / "account.json", b / "cloud-device.json"}) {
            SCOPED_TRACE(store.string());
            EXPECT_EQ(Saved(store, "Star"), c.stars);
            EXPECT_EQ(Saved(store, "Brick"), 50);
            EXPECT_EQ(Saved(store, "LevelGamePlay"), 1);
        }
        EXPECT_EQ(DumpText(dir / "again.json", "LevelHud(Clone)/TopPanel/LevelText"), "2") << "B goes on with A's level";
    }
}

}  // namespace
}  // namespace Zorvik::Testing
