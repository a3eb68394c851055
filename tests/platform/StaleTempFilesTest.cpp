/*
 * Checks which leftover temp files are deleted when the preferences and the local cloud store are
 * opened. The outcome depends on the process id at the end of the file name and on the file's age.
 * For each case a half-written temp file is placed beside all three store files, both stores are
 * constructed, and the three files must share the same fate.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Preferences.h"
#include "platform/cloud/LocalCloudStore.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A process id that was in use a moment ago and is free now.
pid_t DeadProcessId() {
    // The child leaves through _exit, which skips the exit handlers and stdio buffers inherited
    // from the test. Until waitpid collects it, it remains a zombie and its id still counts as in
    // use.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

class StaleTempFilesTest : public Testing::EngineTest {
protected:
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    fs::path dir = fs::temp_directory_path() / ("emberlane-stale-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
};

TEST_F(StaleTempFilesTest, TheStoresRemoveTheTempFilesOfUnfinishedSavesAtStart) {
    struct Case {
        const char* name;
        std::string suffix;  // after "<file>.tmp."
        fs::file_time_type::duration age;
        bool removed;
    };
    const std::string dead = std::to_string(DeadProcessId());
    // The parent process serves as a live process other than this one.
    const std::string liveOther = std::to_string(::getppid());
    const Case cases[] = {
        {"its process is gone", dead, 0s, true},
        {"this process, which has not saved yet", std::to_string(::getpid()), 0s, true},
        {"another live process may be saving", liveOther, 0s, false},
        {"another live process, untouched for two hours", liveOther, 2h, true},
        {"not a process id", "x1", 2h, false},
        {"no process id", "", 2h, false},
    };
    const fs::path account = dir / "account";
    const fs::path files[] = {dir / "prefs.json", dir / "device.json", account / "account.json"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty tree keeps a file that one case rightly leaves behind from
        // affecting the next.
        fs::remove_all(dir);
        fs::create_directories(account);
        for (const auto& file : files) {
            auto temp = file;
            temp += ".tmp." + c.suffix;
            std::ofstream(temp) << "{\"version\":1,";
            // Writing sets the time to now, so the age can be applied only after the temporary
            // stream has closed at the end of its statement.
            fs::last_write_time(temp, fs::file_time_type::clock::now() - c.age);
        }
        // Construction alone triggers the cleanup; nothing is saved or loaded explicitly before
        // the check.
        auto prefs = Preferences::AtPath(files[0]);
        LocalCloudStore store(engine(), files[1], account);
        for (const auto& file : files) {
            auto temp = file;
            temp += ".tmp." + c.suffix;
            EXPECT_EQ(fs::exists(temp), !c.removed) << temp;
        }
    }
}

}  // namespace
}  // namespace Zorvik::Platform
