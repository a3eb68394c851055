/*
 * Checks a typed key-value store, first in memory and then saved as versioned JSON. The in-memory
 * tests fix the rules for types, fallbacks and the dirty flag that decides whether a flush writes.
 * The file tests save through one store and load through another, so they see what reached the
 * disk. They also cover failed writes, damaged files, newer versions and single bad entries, where
 * the concern is that the user's existing data is kept.
 */
#include "platform/base/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "tests/support/StoredVersions.h"

namespace Zorvik::Platform {
namespace {

namespace fs = std::filesystem;

// A key holds one value of one type. Setting it with another type replaces the old value, and a
// getter of a different type returns its fallback instead of converting.
TEST(PreferencesTest, TypesShareOneKeySpace) {
    auto prefs = Preferences::InMemory();
    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetInt("k", 0), 3);
    EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("k", "fallback"), "fallback");

    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "text");

    prefs.SetFloat("k", 0.5f);
    EXPECT_EQ(prefs.GetFloat("k"), 0.5f);
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    EXPECT_EQ(prefs.GetString("k", "fallback"), "fallback");

    EXPECT_EQ(prefs.GetInt("missing", 9), 9);
}

TEST(PreferencesTest, HasKeyAndDelete) {
    auto prefs = Preferences::InMemory();
    prefs.SetInt("a", 1);
    // An empty string is a stored value, so the key must still count as present.
    prefs.SetString("b", "");
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));

    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", -1), -1);
    EXPECT_TRUE(prefs.HasKey("b"));

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
}

TEST(PreferencesTest, DirtyOnlyWhenSomethingChanges) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> act;
        bool dirty;
    };
    // Three rows are easy to get wrong. -0.0f equals 0.0f under ==, so a plain comparison would
    // miss that change. The int 1 and the float 1.0 are different values because the type differs.
    // Infinity is refused, which leaves the old 0.5 and a clean store.
    const std::vector<Case> cases = {
        {"new key", [](Preferences& p) { p.SetInt("new", 1); }, true},
        {"same int", [](Preferences& p) { p.SetInt("i", 1); }, false},
        {"same float", [](Preferences& p) { p.SetFloat("f", 0.5f); }, false},
        {"same string", [](Preferences& p) { p.SetString("s", "x"); }, false},
        {"other int", [](Preferences& p) { p.SetInt("i", 2); }, true},
        {"negative zero", [](Preferences& p) { p.SetFloat("zero", -0.0f); }, true},
        {"same value, other type", [](Preferences& p) { p.SetFloat("i", 1.0f); }, true},
        {"delete key", [](Preferences& p) { p.DeleteKey("s"); }, true},
        {"delete missing key", [](Preferences& p) { p.DeleteKey("nope"); }, false},
        {"delete all", [](Preferences& p) { p.DeleteAll(); }, true},
        {"non-finite float", [](Preferences& p) { p.SetFloat("f", std::numeric_limits<float>::infinity()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefs = Preferences::InMemory();
        prefs.SetInt("i", 1);
        prefs.SetFloat("f", 0.5f);
        prefs.SetFloat("zero", 0.0f);
        prefs.SetString("s", "x");
        // Saving clears the dirty flag left by the setup, so what is measured below comes from the
        // action alone. Each case starts from its own fresh store.
        ASSERT_TRUE(prefs.Save());
        ASSERT_FALSE(prefs.IsDirty());
        c.act(prefs);
        EXPECT_EQ(prefs.IsDirty(), c.dirty);
    }
}

TEST(PreferencesTest, NonFiniteFloatIsRefused) {
    LogCapture log;
    auto prefs = Preferences::InMemory();
    prefs.SetFloat("f", 0.5f);
    prefs.SetFloat("f", std::nanf(""));
    // A refused value must leave the earlier one in place rather than clear the key.
    EXPECT_EQ(prefs.GetFloat("f"), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"f\""));
}

// Gives each test an empty directory of its own, named after the process, suite and test, so that
// test processes running at the same time do not share files.
class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("zorvik-prefs-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // A leftover directory from an earlier run with the same process id would otherwise feed
        // old files into this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code the removal reports failure instead of throwing, so cleanup cannot
        // fail the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path File() const { return dir_ / "prefs.json"; }

    static void WriteText(const fs::path& p, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the next line reads it. Binary mode keeps the bytes unchanged, which the exact
        // comparisons in these tests depend on.
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string ReadText(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The order of a directory listing is unspecified, so callers expect a single entry or sort
    // what they read.
    static std::vector<fs::path> Entries(const fs::path& dir) {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
        return out;
    }

    fs::path dir_;
};

TEST_F(PreferencesFileTest, ValuesSurviveARestart) {
    // None of these parent directories exists yet, so saving has to create the whole chain.
    const fs::path file = dir_ / "not" / "yet" / "there" / "prefs.json";
    const std::string text = "Ünïcødé \"quoted\"\nline\\tab\t";
    LogCapture log;
    {
        auto prefs = Preferences::AtPath(file);
        prefs.SetInt("int.max", std::numeric_limits<std::int32_t>::max());
        prefs.SetInt("int.min", std::numeric_limits<std::int32_t>::min());
        prefs.SetFloat("float.tenth", 0.1f);
        prefs.SetFloat("float.third", 1.0f / 3.0f);
        // Despite the key's name this is the most negative finite float, so it tests the sign as
        // well as the range.
        prefs.SetFloat("float.max", -std::numeric_limits<float>::max());
        prefs.SetFloat("float.denormal", std::numeric_limits<float>::denorm_min());
        // A whole float could be mistaken for an int after loading. The stored type has to keep it
        // a float, so reading it as an int below gives -1.
        prefs.SetFloat("float.whole", 3.0f);
        prefs.SetString("string.empty", "");
        prefs.SetString("string.text", text);
        ASSERT_TRUE(prefs.Save());
    }
    const auto prefs = Preferences::AtPath(file);
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(prefs.GetInt("int.max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.GetInt("int.min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetFloat("float.tenth"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("float.third"), 1.0f / 3.0f);
    EXPECT_EQ(prefs.GetFloat("float.max"), -std::numeric_limits<float>::max());
    EXPECT_EQ(prefs.GetFloat("float.denormal"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs.GetFloat("float.whole"), 3.0f);
    EXPECT_EQ(prefs.GetInt("float.whole", -1), -1);
    // The fallback differs from the stored empty string, so a lost key would show.
    EXPECT_EQ(prefs.GetString("string.empty", "fallback"), "");
    EXPECT_EQ(prefs.GetString("string.text"), text);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesFileTest, FileHasDocumentedShape) {
    auto prefs = Preferences::AtPath(File());
    prefs.SetInt("a", 3);
    prefs.SetFloat("b", 0.1f);
    prefs.SetString("c", "x");
    ASSERT_TRUE(prefs.Save());
    // 0.1f is written as 0.1, not as its widened double.
    const auto expected = nlohmann::json::parse(R"({"version": 1, "values": {
        "a": {"type": "int", "value": 3},
        "b": {"type": "float", "value": 0.1},
        "c": {"type": "string", "value": "x"}}})");
    // Both sides are compared as parsed JSON, so spacing and key order in the file do not matter,
    // but a float written as 0.10000000149011612 would not match.
    EXPECT_EQ(nlohmann::json::parse(ReadText(File())), expected);
}

TEST_F(PreferencesFileTest, FlushWritesOnlyWhenDirty) {
    LogCapture log;
    auto prefs = Preferences::AtPath(File());
    // Having nothing to write counts as success.
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_FALSE(fs::exists(File())) << "a clean store must not write";
    EXPECT_EQ(log.Lines().size(), 0u) << "a missing file is not an error";

    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(Preferences::AtPath(File()).GetInt("a"), 1);

    // Anything that rewrites the file would replace this marker.
    const std::string marker = R"({"version": 1, "values": {}, "marker": true})";
    // The file is replaced behind the store's back, while the store still holds a = 1 in memory.
    // Setting 1 again changes nothing, so the flush must leave the marker alone.
    WriteText(File(), marker);
    EXPECT_TRUE(prefs.FlushIfDirty());
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(ReadText(File()), marker);

    // A real change writes the store's own contents over the marker, and the temporary file must
    // be gone afterwards.
    prefs.SetInt("a", 2);
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_EQ(Preferences::AtPath(File()).GetInt("a"), 2);
    EXPECT_FALSE(fs::exists(Preferences::TempPathFor(File())));
}

TEST_F(PreferencesFileTest, FailedWriteReportsAndStaysDirty) {
    struct Case {
        const char* name;
        fs::path file;
        // Puts something in the way of the write. It has to run before the store is opened.
        std::function<void(const fs::path& file)> obstruct;
    };
    // The obstacles hit different steps: opening the temporary file, replacing the target, and
    // creating the parent directory. The inner x directory keeps the first two from being empty,
    // so a simple remove cannot clear them.
    const std::vector<Case> cases = {
        {"temp path is a directory", dir_ / "a" / "prefs.json",
         [](const fs::path& f) { fs::create_directories(Preferences::TempPathFor(f) / "x"); }},
        {"target is a directory", dir_ / "b" / "prefs.json", [](const fs::path& f) { fs::create_directories(f / "x"); }},
        {"parent is a file", dir_ / "c" / "prefs.json",
         [](const fs::path& f) { WriteText(f.parent_path(), "not a directory"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.obstruct(c.file);
        auto prefs = Preferences::AtPath(c.file);
        prefs.SetInt("a", 1);
        // Capture starts after the store is opened, so the two errors counted below come from the
        // save and the flush, one each.
        LogCapture log;
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.FlushIfDirty());
        EXPECT_TRUE(prefs.IsDirty());
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file.string()));
        // Asks for a regular file rather than mere existence, because in the first case a
        // directory stands at the temporary path by design.
        EXPECT_FALSE(fs::is_regular_file(Preferences::TempPathFor(c.file))) << "temp file left behind";
    }
}

TEST_F(PreferencesFileTest, FailedWriteKeepsOldFileAndLaterFlushRetries) {
    {
        auto first = Preferences::AtPath(File());
        first.SetInt("a", 1);
        ASSERT_TRUE(first.Save());
    }
    auto prefs = Preferences::AtPath(File());
    const fs::path tmp = Preferences::TempPathFor(File());
    // A directory at the temporary path makes the write fail before the real file is touched, so a
    // second store still reads 1.
    fs::create_directory(tmp);
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.FlushIfDirty());
    EXPECT_EQ(Preferences::AtPath(File()).GetInt("a"), 1);

    fs::remove(tmp);
    // The value is not set again: the failed flush left the store dirty, and that alone makes this
    // one retry.
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(Preferences::AtPath(File()).GetInt("a"), 2);
    EXPECT_FALSE(fs::exists(tmp));
}

// A file that cannot be used as a whole is renamed, not deleted, and the store goes on with no
// values. Several cases hold a valid entry a, so its absence shows that nothing is salvaged from
// such a file.
TEST_F(PreferencesFileTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    std::vector<Case> cases = {
        {"cut short", R"({"version": 1, "values": {"a": {"type": "int", )"},
        {"empty", ""},
        {"not JSON", "volume=3"},
        {"top level array", R"([{"version": 1, "values": {}}])"},
        {"no version", R"({"values": {"a": {"type": "int", "value": 1}}})"},
        {"values is an array", R"({"version": 1, "values": [{"type": "int", "value": 1}]})"},
        {"no values", R"({"version": 1, "a": {"type": "int", "value": 1}})"},
    };
    // The version text is pasted in as raw JSON, so the shared list can also supply versions that
    // are not numbers.
    for (const auto& version : Testing::kDamagedVersions)
        cases.push_back({version.name,
                         std::string(R"({"version": )") + version.json + R"(, "values": {"a": {"type": "int", "value": 1}}})"});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // A directory per case lets the entry count below see just this case's file.
        const fs::path dir = dir_ / std::to_string(i);
        const fs::path file = dir / "prefs.json";
        fs::create_directories(dir);
        WriteText(file, cases[i].text);

        LogCapture log;
        auto prefs = Preferences::AtPath(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        // Starting empty is not a change in itself, so no flush would write an empty file until a
        // value is set.
        EXPECT_FALSE(prefs.IsDirty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));

        const auto entries = Entries(dir);
        // One entry means that the original name is free again and that no second copy was made.
        ASSERT_EQ(entries.size(), 1u);
        const std::string name = entries[0].filename().string();
        const std::string prefix = "prefs.json.damaged-";
        ASSERT_EQ(name.substr(0, prefix.size()), prefix);
        // Finding no other character after the prefix means the suffix consists of digits.
        EXPECT_EQ(name.find_first_not_of("0123456789", prefix.size()), std::string::npos) << name;
        EXPECT_EQ(ReadText(entries[0]), cases[i].text);

        // The store stays usable after the damage, and saving creates a new file under the
        // original name.
        prefs.SetInt("a", 5);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences::AtPath(file).GetInt("a"), 5);
    }
}

// A newer file is neither read nor replaced. The store works in memory for the session, so
// settings of the newer program survive a run of the older one.
TEST_F(PreferencesFileTest, AFileFromANewerVersionIsLeftAsItIs) {
    for (const auto& version : Testing::kNewerVersions) {
        SCOPED_TRACE(version.name);
        const std::string text =
            std::string(R"({"version": )") + version.json + R"(, "values": {"a": {"type": "int", "value": 1}}})";
        WriteText(File(), text);
        LogCapture log;
        auto prefs = Preferences::AtPath(File());
        EXPECT_FALSE(prefs.HasKey("a")) << "runs on defaults";
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "newer version"));
        prefs.SetInt("a", 5);
        // Reports success although nothing is written. The unchanged file text at the end of the
        // loop confirms that.
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(prefs.GetInt("a"), 5);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once";
        EXPECT_EQ(Entries(dir_), std::vector<fs::path>{File()}) << "neither moved aside nor a temp file left";
        EXPECT_EQ(ReadText(File()), text);
    }
}

TEST_F(PreferencesFileTest, DamagedAgainSoonAfterKeepsBothCopies) {
    WriteText(File(), "first");
    // Opening the store is enough to move the damaged file aside, so the returned object is not
    // needed.
    Preferences::AtPath(File());
    WriteText(File(), "second");
    // This load follows the first closely, so the second copy needs a name of its own or it would
    // overwrite the first.
    Preferences::AtPath(File());

    std::vector<std::string> copies;
    for (const auto& p : Entries(dir_)) copies.push_back(ReadText(p));
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PreferencesFileTest, ForeignEntriesAreSkippedWithAWarning) {
    // A bad entry costs only itself. The high and low ints are one step outside the 32-bit range,
    // and 1e300 is a valid double but far beyond the largest float, about 3.4e38. A whole JSON
    // number is accepted for a float, and unknown extra fields are ignored.
    const std::string text = R"({"version": 1, "written by": "a later build", "values": {
        "good.int": {"type": "int", "value": -7},
        "good.float": {"type": "float", "value": 2},
        "good.string": {"type": "string", "value": "ok", "note": "extra fields are fine"},
        "bad.int.text": {"type": "int", "value": "7"},
        "bad.int.fraction": {"type": "int", "value": 1.5},
        "bad.int.high": {"type": "int", "value": 2147483648},
        "bad.int.low": {"type": "int", "value": -2147483649},
        "bad.float.range": {"type": "float", "value": 1e300},
        "bad.float.text": {"type": "float", "value": "0.5"},
        "bad.string.number": {"type": "string", "value": 5},
        "bad.type": {"type": "vector", "value": [1, 2]},
        "bad.type.number": {"type": 1, "value": 1},
        "bad.no.value": {"type": "int"},
        "bad.no.type": {"value": 1},
        "bad.not.object": 12}})";
    WriteText(File(), text);

    LogCapture log;
    const auto prefs = Preferences::AtPath(File());
    EXPECT_EQ(prefs.GetInt("good.int"), -7);
    EXPECT_EQ(prefs.GetFloat("good.float"), 2.0f);
    EXPECT_EQ(prefs.GetString("good.string"), "ok");
    // Skipping entries does not mark the store dirty, so merely loading the file never causes a
    // flush to drop them from disk.
    EXPECT_FALSE(prefs.IsDirty());

    const std::vector<std::string> bad = {"bad.int.text",    "bad.int.fraction",  "bad.int.high", "bad.int.low",
                                          "bad.float.range", "bad.float.text",    "bad.string.number",
                                          "bad.type",        "bad.type.number",   "bad.no.value", "bad.no.type",
                                          "bad.not.object"};
    for (const auto& key : bad) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
        // The quotes are part of the search, so a message about bad.type.number cannot pass for
        // one about bad.type.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"" + key + "\"")) << key;
    }
    // Exactly one warning per bad entry, so neither a good entry nor an extra field adds to the
    // count.
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(bad.size()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(ReadText(File()), text) << "a mostly good file stays in place";
}

}  // namespace
}  // namespace Zorvik::Platform
