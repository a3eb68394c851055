#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ChildProcess.h"
#include "tests/app/StoreFiles.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Two hearts of five, the running interval of 1800 s started 1200 s ago:
// start after start, wherever in its second each one lands, the saved start
// stays where it was, and the heart is still to come.
TEST(HeartRefillRestartTest, RestartsWithinAnIntervalKeepItsStart) {
    const fs::path dir = fs::temp_directory_path() / ("emberlane-hearts-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string start = std::to_string(NowSeconds() - 1200);
    AddEntries(dir / "cloud-device.json",
               {{"Heart", Played("int", 2, 1)}, {"time_Heart", Played("string", start, 1)}});
    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE("start " + std::to_string(run));
        ChildProcess game(EMBERLANE_BINARY,
                          {"--headless", "--seed", "1", "--frames", "30", "--data-dir", dir.string(), "--cloud-dir",
                           (dir / "cloud").string()},
                          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        ASSERT_TRUE(game.Started());
        ASSERT_EQ(game.Wait(60), 0) << game.Output();
        const Json entries = StoreEntries(dir / "cloud-device.json");
        ASSERT_EQ(EntryValue(entries, "time_Heart"), start);
        ASSERT_EQ(EntryValue(entries, "Heart"), 2);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Zorvik::Testing
