/*
 * Runs the real program as a child process and checks what a caller sees of it: the exit code, the
 * messages and the saved file. The fixture gives each test an empty folder of its own, and both
 * tests walk a table of cases, starting one process per row. The runs of the first test end by
 * themselves, those of the second go on until a signal arrives. In both, Wait collects the exit
 * and the rest of the output before the output is searched.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/ChildProcess.h"

namespace Zorvik::Testing {
namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    // The search resumes one character further on, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions off, a missing or broken file gives a discarded value, for which is_object()
    // is false.
    return nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}), nullptr, false);
}

// The game itself, run with no display.
class EmberlaneProcessTest : public ::testing::Test {
protected:
    // The process id and the test's name keep test runs side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() /
                   ("emberlane-process-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static const inline ChildProcess::Env kNoDisplay = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    // The window mode on SDL's dummy video and audio drivers. The window
    // starts D-Bus, whose library keeps an allocation to the end: the leak
    // check of a sanitizer build is told so.
    ChildProcess::Env DummyWindow() const {
        const fs::path suppressions = dir / "lsan-suppressions.txt";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the child starts.
        std::ofstream(suppressions) << "leak:libdbus-1.so\n";
        return {{"DISPLAY", ":0"},
                {"SDL_VIDEODRIVER", "dummy"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LSAN_OPTIONS", "suppressions=" + suppressions.string()}};
    }
};

TEST_F(EmberlaneProcessTest, ExitCodesOfRunsThatCannotGoOn) {
    std::ofstream(dir / "a-file") << "not a folder";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string said;  // once
        std::string never;
    };
    const Case cases[] = {
        {"a screenshot that cannot be written", {"--frames", "2", "--screenshot", "/dev/full"}, 1,
         "could not be written", "Screenshot saved"},
        {"more seconds than the frame counter holds", {"--seconds", "1e18"}, 2,
         "more frames than the frame counter holds", "Stopped after"},
        {"less than one frame runs one", {"--seconds", "1e-12"}, 0, "Stopped after 1 frames", "[error]"},
        {"a data folder that is a file", {"--data-dir", (dir / "a-file").string()}, 1, "cannot be used",
         "Stopped after"},
        {"a data folder inside a file", {"--data-dir", (dir / "a-file" / "data").string()}, 1, "cannot be used",
         "Stopped after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases about data folders pass --data-dir a second time after this one and count on
        // the later one being used.
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ChildProcess game(EMBERLANE_BINARY, args, kNoDisplay);
        ASSERT_TRUE(game.Started());
        EXPECT_EQ(game.Wait(), c.code) << game.Output();
        // Exactly once: a message printed twice fails just like a missing one.
        EXPECT_EQ(Occurrences(game.Output(), c.said), 1) << game.Output();
        EXPECT_EQ(game.Output().find(c.never), std::string::npos) << game.Output();
    }
}

TEST_F(EmberlaneProcessTest, SigtermAndSigintStopAfterTheFrameSaveAndExitZero) {
    struct Case {
        const char* name;
        bool headless;
        int signal;
    };
    const Case cases[] = {
        {"headless, SIGTERM", true, SIGTERM},
        {"headless, SIGINT", true, SIGINT},
        {"window, SIGTERM", false, SIGTERM},
        {"window, SIGINT", false, SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / c.name;
        std::vector<std::string> args = {"--data-dir", data.string()};
        // The huge frame count keeps the run going until the signal reaches it.
        if (c.headless) args.insert(args.end(), {"--headless", "--frames", "1000000000"});
        ChildProcess game(EMBERLANE_BINARY, args, c.headless ? kNoDisplay : DummyWindow());
        ASSERT_TRUE(game.Started());
        // ChildProcess starts the child with both signals at their defaults, so one sent before
        // the program handles them would kill it: SIGTERM would give 128 + 15 = 143 instead of 0.
        ASSERT_TRUE(game.WaitForLine("Load cloud result")) << game.Output();
        game.Signal(c.signal);
        EXPECT_EQ(game.Wait(20), 0) << game.Output();
        EXPECT_NE(game.Output().find(c.signal == SIGINT ? "SIGINT: saving" : "SIGTERM: saving"), std::string::npos)
            << game.Output();
        EXPECT_NE(game.Output().find("Stopped after"), std::string::npos) << game.Output();
        // Rules out that the run reached its own end before the signal took effect.
        EXPECT_EQ(game.Output().find("Stopped after 1000000000 frames"), std::string::npos);
        const auto device = ReadJson(data / "cloud-device.json");
        EXPECT_TRUE(device.is_object() && device.contains("version") && device["version"] == 1);
        EXPECT_EQ(game.Output().find("[error]"), std::string::npos) << game.Output();
    }
}

}  // namespace
}  // namespace Zorvik::Testing
