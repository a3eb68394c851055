/*
 * Checks the order in which the game's data directory is chosen: an explicit override, then
 * XDG_DATA_HOME, then a path under the home directory. The environment belongs to the whole
 * process, so the fixture saves both variables before a test changes them and puts them back
 * afterwards.
 */
#include "platform/base/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Platform {
namespace {

namespace fs = std::filesystem;

// Restores HOME and XDG_DATA_HOME after each test.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            const char* v = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // nullopt keeps an unset variable distinct from an empty one, so that TearDown can
            // unset it again.
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) SetEnv(name.c_str(), value ? value->c_str() : nullptr);
    }
    static void SetEnv(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, OverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        std::optional<fs::path> overrideDir;
        const char* xdg;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"override wins", fs::path("/games/data"), "/xdg", "/games/data"},
        {"empty override is no override", fs::path(), "/xdg", "/xdg/emberlane"},
        {"absolute XDG_DATA_HOME", std::nullopt, "/xdg", "/xdg/emberlane"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "relative/xdg", "/home/tester/.local/share/emberlane"},
        {"empty XDG_DATA_HOME", std::nullopt, "", "/home/tester/.local/share/emberlane"},
        {"no XDG_DATA_HOME", std::nullopt, nullptr, "/home/tester/.local/share/emberlane"},
    };
    SetEnv("HOME", "/home/tester");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null entry unsets the variable, which also clears what the previous case left behind.
        SetEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory::Resolve(c.overrideDir), c.expected);
    }
}

TEST_F(DataDirectoryTest, WithoutHomeUsesTheUserDatabase) {
    SetEnv("HOME", nullptr);
    SetEnv("XDG_DATA_HOME", nullptr);
    // The answer depends on the account that runs the test, so only its shape is checked:
    // absolute, and ending in share/emberlane.
    const fs::path dir = DataDirectory::Resolve(std::nullopt);
    EXPECT_TRUE(dir.is_absolute()) << dir;
    EXPECT_EQ(dir.filename(), "emberlane");
    EXPECT_EQ(dir.parent_path().filename(), "share");
}

}  // namespace
}  // namespace Zorvik::Platform
