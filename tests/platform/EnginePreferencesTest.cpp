/*
 * Checks when the engine saves changed preferences: at the end of a frame or on quit, not inside
 * the setter. Results are read back through a second Preferences object on the same path, so they
 * come from the disk and not from memory.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

class EnginePreferencesTest : public Testing::EngineTest {
protected:
    // The process id and test name keep parallel runs out of each other's directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("emberlane-engine-prefs-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = dir / "prefs.json";
    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine().SetPreferences(Preferences::AtPath(file));
    }
    void TearDown() override {
        // The base teardown goes first, so anything written while it runs is removed with the
        // directory.
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(EnginePreferencesTest, WrittenAtTheEndOfTheFrameThatChangedThem) {
    engine().Prefs().SetInt("Music", 1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written inside the call";
    StepFrame();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Preferences::AtPath(file).GetInt("Music", 0), 1);

    auto before = std::filesystem::last_write_time(file);
    // Setting the time back an hour makes a rewrite visible even where file times are coarse.
    std::filesystem::last_write_time(file, before - std::chrono::hours(1));
    StepFrame();
    EXPECT_EQ(std::filesystem::last_write_time(file), before - std::chrono::hours(1)) << "clean frames write nothing";
}

TEST_F(EnginePreferencesTest, WrittenOnQuit) {
    engine().Prefs().SetString("name", "ada");
    engine().Quit();
    EXPECT_EQ(Preferences::AtPath(file).GetString("name"), "ada");
}

}  // namespace
}  // namespace Zorvik::Platform
