/*
 * Checks the nesting limit on JSON text and what it means for saved files. The depth is measured
 * on the raw text before parsing, so brackets inside strings must not count and hostile depth is
 * refused early. The first tests call the depth check and parser directly. The later ones write
 * files to disk, open them through the preferences and cloud stores, and expect the damaged file
 * to be set aside.
 */
#include "platform/base/JsonText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Preferences.h"
#include "platform/cloud/LocalCloudStore.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// `depth` lists, one inside the other, around `inner`.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTextTest, DepthCountsListsAndObjectsOutsideStrings) {
    struct Case {
        const char* name;
        std::string text;
        bool within3;
    };
    // Depth is the number of brackets open at once, not the total. In {"a": {"b": [{"c": 1}]}}
    // four are open around the 1, one over the limit of 3. In the last case the two backslashes
    // are one escaped character, so the next quote ends the string and the lists after it count.
    const Case cases[] = {
        {"a scalar", "17", true},
        {"three lists", Nested(3), true},
        {"four lists", Nested(4), false},
        {"objects and lists", R"({"a": {"b": [1, 2]}, "c": {}})", true},
        {"objects and lists one deeper", R"({"a": {"b": [{"c": 1}]}})", false},
        {"siblings do not add up", "[[[1]], [[2]], [[3]]]", true},
        {"brackets in a string", R"(["[[[[{{{{"])", true},
        {"an escaped quote keeps the string open", R"(["\"[[[[", 1])", true},
        {"an escaped backslash closes it", R"(["\\", [[[1]]]])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonText::NestsWithin(c.text, 3), c.within3);
    }
}

TEST(JsonTextTest, ParseRefusesWhatIsTooDeepOrNotJson) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // nullptr: parses
    };
    // A million levels could exhaust the stack of a recursive parser. The cut-off text is also
    // malformed, yet it reports the depth, because that check comes first.
    const Case cases[] = {
        {"at the cap", Nested(JsonText::kMaxDepth), nullptr},
        {"one past the cap", Nested(JsonText::kMaxDepth + 1), "nested deeper than 64 levels"},
        {"a million deep", Nested(1'000'000), "nested deeper than 64 levels"},
        {"a million deep and cut off", std::string(1'000'000, '{'), "nested deeper than 64 levels"},
        {"not JSON", "{ not json", "parse error"},
        {"empty", "", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto plain = JsonText::Parse<Json>(c.text, &error);
        // The error argument may be left out, and both JSON types have to agree on what is
        // refused.
        const auto ordered = JsonText::Parse<OrderedJson>(c.text);
        EXPECT_EQ(plain.is_discarded(), c.error != nullptr);
        EXPECT_EQ(ordered.is_discarded(), c.error != nullptr);
        if (c.error) EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else EXPECT_TRUE(error.empty()) << error;
    }
}

// The player's data files: one nested past the cap is damaged, moved aside
// whole, and the store starts without it.
class DeepSavedFileTest : public Testing::EngineTest {
protected:
    fs::path dir = fs::temp_directory_path() / ("emberlane-deep-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The base teardown runs before the directory goes, so files still in use by the engine
        // are not removed under it.
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    bool MovedAside(const std::string& name) {
        // The rest of the new name varies, so only the part up to ".damaged-" is matched.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with(name + ".damaged-")) return true;
        return false;
    }
};

TEST_F(DeepSavedFileTest, PreferencesFile) {
    // The entry "a" is valid by itself. It still has to be missing afterwards, because a file
    // nested past the limit is refused whole and not loaded in part.
    Write(dir / "prefs.json", R"({"version": 1, "values": {"a": {"type": "int", "value": 1}, "deep": )" +
                                  Nested(100) + "}}");
    auto prefs = Preferences::AtPath(dir / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(MovedAside("prefs.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
}

TEST_F(DeepSavedFileTest, CloudDeviceCopy) {
    Write(dir / "device.json", R"({"version": 1, "values": {"coins": {"type": "int", "value": 3, "written": 1},
        "future": {"type": "tree", "value": )" + Nested(100) + R"(, "written": 1}}})");
    LocalCloudStore store(engine(), dir / "device.json", std::nullopt);
    // The coins entry is well formed but goes with the file, since no part of a refused file is
    // kept.
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(MovedAside("device.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
}

}  // namespace
}  // namespace Zorvik::Platform
