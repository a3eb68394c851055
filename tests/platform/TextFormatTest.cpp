/*
 * Checks text formatting with numbered placeholders and optional number specifiers against tables
 * of expected strings. Valid patterns are grouped by kind: placeholder syntax, integers, fixed and
 * grouped decimals, and numbers without a specifier. Their results are computed as the table is
 * built and compared afterwards in one helper. Malformed or unusable placeholders have a table of
 * their own, where the text must stay as written and a warning must be logged.
 */
#include "platform/base/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

// The actual text is stored, not the pattern, so rows can differ in the number and types of their
// arguments.
struct Case {
    const char* name;
    std::string actual;
    std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    // A mismatch does not stop the loop, so one run reports all failing rows by name.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// Its magnitude does not fit in a signed 64-bit integer, so dropping the sign by plain negation
// would overflow. The rows using it check that all digits survive.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(TextFormatTest, Placeholders) {
    // The capture spans the whole table, so a warning from any of these valid patterns fails the
    // count at the end.
    LogCapture log;
    const std::string name = "Ada";
    // Doubled braces stand for literal ones: "{{{0}}}" is a literal brace, the placeholder and
    // another literal brace, giving "{5}". In "{10}{0}" the index 10 is read whole, so the
    // arguments 10 and 0 join to "100".
    ExpectAll({
        {"no placeholders", TextFormat::Format("plain text"), "plain text"},
        {"order and repeats", TextFormat::Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {"mixed", TextFormat::Format("{0} has {1:N0} gold ({2:F1}%)", name, 12345, 45.25), "Ada has 12,345 gold (45.3%)"},
        {"two-digit index", TextFormat::Format("{10}{0}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), "100"},
        {"empty string argument", TextFormat::Format("[{0}]", ""), "[]"},
        {"strings ignore specifiers", TextFormat::Format("{0:D3}", "x"), "x"},
        {"escaped braces", TextFormat::Format("{{0}} {{{0}}} }}{{", 5), "{0} {5} }{"},
    });
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(TextFormatTest, Integers) {
    // The width of D counts digits without the sign, so -42 with D4 becomes -0042, and a longer
    // number is never shortened. N puts a comma between groups of three digits and, like F, shows
    // two decimals unless told otherwise.
    ExpectAll({
        {"plain", TextFormat::Format("{0}", 42), "42"},
        {"negative", TextFormat::Format("{0}", -7), "-7"},
        {"int64", TextFormat::Format("{0}", std::int64_t{9'000'000'000}), "9000000000"},
        {"int64 min", TextFormat::Format("{0}", kInt64Min), "-9223372036854775808"},
        {"D2 pads", TextFormat::Format("{0:D2}", 5), "05"},
        {"D2 never cuts", TextFormat::Format("{0:D2}", 123), "123"},
        {"D keeps sign before zeros", TextFormat::Format("{0:D4}", -42), "-0042"},
        {"D zero", TextFormat::Format("{0:D3}", 0), "000"},
        {"D without width", TextFormat::Format("{0:D}", -5), "-5"},
        {"lower-case d", TextFormat::Format("{0:d2}", 7), "07"},
        {"N0 groups", TextFormat::Format("{0:N0}", 1234567), "1,234,567"},
        {"N0 negative", TextFormat::Format("{0:N0}", -1234567), "-1,234,567"},
        {"N0 below a thousand", TextFormat::Format("{0:N0}", 999), "999"},
        {"N0 a thousand", TextFormat::Format("{0:N0}", -1000), "-1,000"},
        {"N0 int64 min", TextFormat::Format("{0:N0}", kInt64Min), "-9,223,372,036,854,775,808"},
        {"N defaults to two decimals", TextFormat::Format("{0:N}", 1234), "1,234.00"},
        {"F on an integer", TextFormat::Format("{0:F1}", 5), "5.0"},
        {"F0 on an integer", TextFormat::Format("{0:F0}", -5), "-5"},
    });
}

// Halves round away from zero, and the half is judged on the number's shortest decimal text, not
// its binary value. The double 2.675 is stored slightly below 2.675, yet gives 2.68.
TEST(TextFormatTest, FixedAndGrouped) {
    // Rounding comes before the sign and the grouping are settled. So -0.04 with F1 becomes 0.0
    // without a minus, and -999999.5 with N0 carries into a seventh digit and gains a second
    // comma.
    ExpectAll({
        {"F1", TextFormat::Format("{0:F1}", 3.14159), "3.1"},
        {"F3 pads", TextFormat::Format("{0:F3}", 1.5), "1.500"},
        {"F defaults to two", TextFormat::Format("{0:F}", 2.0), "2.00"},
        {"half away from zero", TextFormat::Format("{0:F0}|{1:F0}|{2:F0}", 0.5, 2.5, -2.5), "1|3|-3"},
        {"half on the shortest text", TextFormat::Format("{0:F2}|{1:F2}", 0.125, 2.675), "0.13|2.68"},
        {"float half", TextFormat::Format("{0:F1}", 0.35f), "0.4"},
        {"carry into a new digit", TextFormat::Format("{0:F1}", 9.96), "10.0"},
        {"rounds down to zero", TextFormat::Format("{0:F2}", 0.004), "0.00"},
        {"negative zero loses sign", TextFormat::Format("{0:F1}|{1:F0}", -0.04, -0.0), "0.0|0"},
        {"small rounds up", TextFormat::Format("{0:F1}", 0.06), "0.1"},
        {"large", TextFormat::Format("{0:F0}", 1e20), "100000000000000000000"},
        {"N2", TextFormat::Format("{0:N2}", 1234.5), "1,234.50"},
        {"N0 rounds", TextFormat::Format("{0:N0}", 1234.5), "1,235"},
        {"N0 carry adds a group", TextFormat::Format("{0:N0}", -999999.5), "-1,000,000"},
        {"N1 float", TextFormat::Format("{0:N1}", 1234567.0f), "1,234,567.0"},
        {"N below one", TextFormat::Format("{0:N3}", 0.0625), "0.063"},
    });
}

// Without a specifier, a number prints as the shortest text that identifies it in its own type, so
// 0.1f gives 0.1 and not the digits of the nearest double.
TEST(TextFormatTest, GeneralNumbers) {
    // Scientific form starts at 1E+15 for doubles but at 1E+07 for floats, and below 0.0001 for
    // small values; 0.00001 gives 1E-05, with at least two exponent digits. NaN and the infinities
    // print as words whatever the specifier.
    ExpectAll({
        {"fraction", TextFormat::Format("{0}", 45.5), "45.5"},
        {"whole double", TextFormat::Format("{0}", 100.0), "100"},
        {"float tenth", TextFormat::Format("{0}", 0.1f), "0.1"},
        {"float third", TextFormat::Format("{0}", 1.0f / 3.0f), "0.33333334"},
        {"double third", TextFormat::Format("{0}", 1.0 / 3.0), "0.3333333333333333"},
        {"negative", TextFormat::Format("{0}", -0.25), "-0.25"},
        {"zero", TextFormat::Format("{0}|{1}", 0.0, -0.0f), "0|0"},
        {"small fixed", TextFormat::Format("{0}", 0.0001), "0.0001"},
        {"small scientific", TextFormat::Format("{0}", 0.00001), "1E-05"},
        {"tiny", TextFormat::Format("{0}", 1e-7), "1E-07"},
        {"tiny negative", TextFormat::Format("{0}", -1.25e-7), "-1.25E-07"},
        {"largest fixed double", TextFormat::Format("{0}", 123456789012345.0), "123456789012345"},
        {"double from 1E+15", TextFormat::Format("{0}", 1e15), "1E+15"},
        {"large", TextFormat::Format("{0}", 1e20), "1E+20"},
        {"three-digit exponent", TextFormat::Format("{0}", 1.5e300), "1.5E+300"},
        {"largest fixed float", TextFormat::Format("{0}", 1234567.0f), "1234567"},
        {"float from 1E+07", TextFormat::Format("{0}", 12345678.0f), "1.2345678E+07"},
        {"not a number", TextFormat::Format("{0}|{1:F2}", std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<float>::quiet_NaN()),
         "NaN|NaN"},
        {"infinities", TextFormat::Format("{0}|{1:N0}", kInf, -kInf), "Infinity|-Infinity"},
    });
}

TEST(TextFormatTest, BadPlaceholdersStayAndWarn) {
    struct Bad {
        const char* pattern;
        const char* expected;
        int warnings;
    };
    // All rows receive the single double 5.0, so index 1 and above is out of range and D2 does not
    // apply. A stray brace does not stop the scan: "{ {0}" keeps the first brace and still fills
    // in 5. The last index exceeds 64 bits and must not wrap round to a valid one.
    const std::vector<Bad> cases = {
        {"a {1} b", "a {1} b", 1},
        {"{0}{5}", "5{5}", 1},
        {"{x}", "{x}", 1},
        {"{}", "{}", 1},
        {"{-1}", "{-1}", 1},
        {"{ 0}", "{ 0}", 1},
        {"{0:X}", "{0:X}", 1},
        {"{0:D2x}", "{0:D2x}", 1},
        {"{0:F1000}", "{0:F1000}", 1},
        {"{0:D2}", "{0:D2}", 1},  // double argument
        {"{0", "{0", 1},
        {"a } b", "a } b", 1},
        {"{ {0}", "{ 5", 1},
        {"{1}{2}", "{1}{2}", 2},
        {"{99999999999999999999}", "{99999999999999999999}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // A fresh capture for each row keeps the warnings of earlier rows out of its count.
        LogCapture log;
        EXPECT_EQ(TextFormat::Format(c.pattern, 5.0), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
        // The warning has to quote the pattern, so that the faulty text can be found from the log.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.pattern));
    }
}

}  // namespace
}  // namespace Zorvik::Platform
