/*
 * Checks how the economy helpers save time stamps as whole seconds, read them back through a
 * strict parse, and turn second counts into clock texts. The stamp tests run on the fixture's
 * engine, whose store is set up to write its saves into the journal; the format tests need no
 * engine and stand outside the fixture.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/currency/Utilities.h"
#include "tests/economy/EconomyTestSupport.h"

namespace Zorvik::Features {
namespace {

using namespace Platform;

class UtilitiesTest : public Platform::Testing::EngineTest {
protected:
    UtilitiesTest() { EconomyTesting::UseRecordingStore(engine(), journal); }
    EconomyTesting::Journal journal;
};

TEST_F(UtilitiesTest, StoredStampsAreReadWithACheckedParse) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::int64_t seconds;
        bool warned;
    };
    const Case cases[] = {
        {"never written", std::nullopt, 0, false},
        {"a stamp", "1767225600", 1'767'225'600, false},
        {"before 1970", "-86400", -86'400, false},
        {"the last second of 9999", "253402300799", 253'402'300'799, false},
        {"past the year 9999", "253402300800", 0, true},
        {"beyond 64 bits", "99999999999999999999", 0, true},
        {"trailing text", "1767225600s", 0, true},
        {"a fraction", "1767225600.5", 0, true},
        {"empty text", "", 0, true},
        {"a word", "soon", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().Prefs().DeleteAll();
        log.Clear();
        if (c.stored) engine().Prefs().SetString("time_x", *c.stored);
        // Starts at -1, which no case expects, so a read that leaves the output untouched fails
        // the comparison.
        std::int64_t seconds = -1;
        const double time = Utilities::GetTimeStamp("time_x", seconds);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(time, static_cast<double>(c.seconds));
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1 : 0);
    }
}

TEST_F(UtilitiesTest, SaveTimeStampWritesWholeSeconds) {
    Utilities::SaveTimeStamp("time_x", 1'767'225'600.75);
    // Fractions go down, not towards zero: -0.5 is saved as -1, where truncation would give 0.
    Utilities::SaveTimeStamp("time_y", -0.5);
    EXPECT_EQ(journal, (EconomyTesting::Journal{"save time_x=1767225600", "save time_y=-1"}));
}

TEST(UtilitiesFormat, DurationTexts) {
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(59, false), "00:59");
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(3600, false), "01:00:00");
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(90061, false), "25:01:01");
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(360000, false), "100:00:00");
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(-5, true), "00:00:00");
    // Halves go to the even second: 59.5 becomes 60, while 58.5 stays at 58.
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(59.5f, false), "01:00");
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(58.5f, false), "00:58");
    // Huge counts stop at 2147483647 seconds, which is 596523 hours, 14 minutes and 7 seconds.
    EXPECT_EQ(Utilities::FormatTimeFromSeconds(1e30f, false), "596523:14:07");
    // Format leaves whole days out: 26 hours show as 02, whereas 90061 seconds above kept all 25
    // hours.
    EXPECT_EQ(Utilities::Format(TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4)), "02:03:04");
    EXPECT_EQ(Utilities::FormatTimeToMinutes(59), "00 mins");
    EXPECT_EQ(Utilities::FormatTimeToMinutes(600), "10 mins");
    EXPECT_EQ(Utilities::FormatTimeToMinutes(6000), "100 mins");
    EXPECT_EQ(Utilities::FormatTimeToMinutes(-60), "00 mins");
}

}  // namespace
}  // namespace Zorvik::Features
