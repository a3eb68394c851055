#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/LevelSheetImport.h"

namespace Emberlane {
namespace {

using Zorvik::Platform::LogCapture;
using Zorvik::Platform::LogLevel;

// The shipped board: three columns, four rows.
const BoardLimits kBoard{3, 4};

LevelImportResult Read(const std::string& sheet) { return LevelSheetImport::Read(sheet, kBoard); }

// Sixteen columns: eight for the machine, four without a name, then four for the level settings
// starting at index 12. The importer takes the first line as the header whatever it holds, so a
// sheet built without this line would lose its first row.
const std::string kHeader = "Level,Type,Lock,Machine,Set,Meal1,Meal2,Meal3,,,,,SetLevel,Seconds,Shipper,Columns\n";

// A machine row padded to the settings table, with optional settings.
std::string Row(std::initializer_list<std::string> machine, std::initializer_list<std::string> settings = {}) {
    std::vector<std::string> f(machine);
    // Pads the machine part to 12 fields so that the settings land at index 12, under SetLevel.
    // Row({"1"}, {"1", "60", "TRUE", "0"}) gives a 1, eleven empty fields, then 1,60,TRUE,0. More
    // than 12 machine fields would be cut off here.
    f.resize(12);
    f.insert(f.end(), settings);
    // Rows with fewer than four settings still get all 16 fields, because the importer refuses
    // short lines. Cases about missing fields therefore write their text by hand instead of
    // calling this.
    if (f.size() < 16) f.resize(16);
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line + "\n";
}

std::string Sheet(std::initializer_list<std::string> rows) {
    std::string text = kHeader;
    for (const auto& r : rows) text += r;
    return text;
}

const GrillMachineData& Cell(const LevelImportResult& r, std::size_t level, std::size_t cell) {
    // An empty cell yields this static default record, so the reference handed back stays valid
    // after the return. Both indices count from 0, unlike the sheet's numbers, and at() throws
    // when one is out of range.
    static const GrillMachineData none;
    const auto& entry = r.levels.at(level).machineData.at(cell);
    return entry ? *entry : none;
}

// Level 3 comes first in the sheet, so levels 1 and 2 have to exist in the table before their own
// rows are read. The second row leaves the type blank and adds set 2 to the machine made by the
// first.
TEST(LevelImportTest, MachineRowsBuildTheTable) {
    const auto r = Read(Sheet({Row({"3", "Normal", "0", "2", "1", "5", "5", "5"}), Row({"3", "", "0", "2", "2", "1", "1", "0"}),
                               Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}),
                               Row({"2", "Normal", "0", "1", "1", "2", "2", "2"})}));
    ASSERT_TRUE(r.ok) << r.Describe();
    ASSERT_EQ(r.levels.size(), 3u);
    const auto& level3 = r.levels[2].machineData;
    // Machine 2 sits at index 1. The other eleven cells must stay empty rather than be filled with
    // blank machines.
    ASSERT_EQ(level3.size(), 12u) << "a new record's null entries stay";
    EXPECT_FALSE(level3[0].has_value());
    ASSERT_TRUE(level3[1].has_value());
    EXPECT_EQ(level3[1]->Type, GrillMachineType::Match3);
    ASSERT_EQ(level3[1]->listSet.size(), 2u);
    EXPECT_EQ(level3[1]->listSet[0].meals, (std::array<int, 3>{5, 5, 5}));
    EXPECT_EQ(level3[1]->listSet[1].meals, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(Cell(r, 0, 0).listSet[0].meals, (std::array<int, 3>{1, 1, 1})) << "a later row fills a level made earlier";
}

TEST(LevelImportTest, RowCases) {
    // What the first filled cell of the level must hold after the case's rows: its type, its lock
    // value and all its sets in order.
    struct Case {
        const char* name;
        std::string sheet;
        GrillMachineType type;
        int lock;
        std::vector<std::array<int, 3>> sets;
    };
    // A new machine starts with one set of zeros, which is why the row whose set field is "one"
    // still expects {0, 0, 0}. Set 3 on a new machine grows the list to three, leaving sets 1 and
    // 2 at zero. The row with level "x" and machine "m" is skipped and not refused, so an unusable
    // machine field decides before the level field is judged.
    const Case cases[] = {
        {"type in any case, numbers padded", Sheet({Row({"1", "nOrMaL", " 2 ", "1", "+1", " 7", "-3 ", "1004"})}),
         GrillMachineType::Match3, 2, {{7, -3, 1004}}},
        {"single", Sheet({Row({"1", "SINGLE", "", "1", "1", "1", "2", "3"})}), GrillMachineType::Single, 0, {{1, 2, 3}}},
        {"food lock", Sheet({Row({"1", "FoodUnlock", "4", "1", "1", "4", "0", "0"})}), GrillMachineType::FoodUnLock, 4,
         {{4, 0, 0}}},
        {"number lock", Sheet({Row({"1", "numberunlock", "6", "1", "1", "1", "1", "1"})}),
         GrillMachineType::NumberUnlock, 6, {{1, 1, 1}}},
        {"an advert lock keeps its lock value, not its set", Sheet({Row({"1", "WatchAd", "9", "1", "1", "5", "5", "5"})}),
         GrillMachineType::WatchAds, 9, {{0, 0, 0}}},
        {"none and empty type author an empty cell", Sheet({Row({"1", "none", "0", "1", "1", "0", "0", "0"})}),
         GrillMachineType::None, 0, {{0, 0, 0}}},
        {"meals that are not numbers are 0", Sheet({Row({"1", "Normal", "x", "1", "1", "a", "+-4", "2 2"})}),
         GrillMachineType::Match3, 0, {{0, 0, 0}}},
        {"a later set number leaves the sets between at zero", Sheet({Row({"1", "Normal", "0", "1", "3", "1", "2", "3"})}),
         GrillMachineType::Match3, 0, {{0, 0, 0}, {0, 0, 0}, {1, 2, 3}}},
        {"a set written twice keeps the last", Sheet({Row({"1", "Normal", "0", "1", "1", "1", "2", "3"}),
                                                      Row({"1", "", "0", "1", "1", "4", "5", "6"})}),
         GrillMachineType::Match3, 0, {{4, 5, 6}}},
        {"a set field that is not a number adds no set", Sheet({Row({"1", "Normal", "0", "1", "one", "1", "2", "3"})}),
         GrillMachineType::Match3, 0, {{0, 0, 0}}},
        {"machine 0 or not a number is skipped", Sheet({Row({"1", "Single", "0", "1", "1", "1", "1", "1"}),
                                                        Row({"1", "Normal", "0", "0", "2", "2", "2", "2"}),
                                                        Row({"x", "Normal", "0", "m", "2", "2", "2", "2"})}),
         GrillMachineType::Single, 0, {{1, 1, 1}}},
        {"a row for a machine made earlier changes the machine made last",
         Sheet({Row({"1", "Normal", "0", "2", "1", "1", "1", "1"}), Row({"1", "Single", "3", "2", "2", "2", "2", "2"})}),
         GrillMachineType::Single, 3, {{1, 1, 1}, {2, 2, 2}}},
    };
    // A later grill with pieces to serve, so that each case's level is one to play.
    const std::string served = Row({"1", "Normal", "0", "12", "1", "9", "9", "9"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra grill goes last because rows for an existing machine change the one made last;
        // placed first, it would take over part of a case's rows. It is machine 12, so it also
        // sits behind the case's machine in the cell list.
        const auto r = Read(c.sheet + served);
        ASSERT_TRUE(r.ok) << r.Describe();
        // One level even for the case with a row for level "x": a skipped row makes no level.
        ASSERT_EQ(r.levels.size(), 1u);
        const auto& cells = r.levels[0].machineData;
        // The cases use machine 1 or 2, so the first filled cell is the one under test and never
        // the extra grill in cell 12.
        const auto found = std::find_if(cells.begin(), cells.end(), [](auto& m) { return m.has_value(); });
        ASSERT_NE(found, cells.end());
        EXPECT_EQ((*found)->Type, c.type);
        EXPECT_EQ((*found)->LockMech, c.lock);
        // Collected into a plain list so that one comparison catches a missing set, an extra set
        // and a wrong order alike.
        std::vector<std::array<int, 3>> sets;
        for (const auto& s : (*found)->listSet) sets.push_back(s.meals);
        EXPECT_EQ(sets, c.sets);
    }
}

TEST(LevelImportTest, TheMachineMadeLastTakesLaterRowsOfAnEarlierMachine) {
    // The third row names machine 1 and set 2, but machine 2 was made last, so 3,3,3 becomes the
    // second set of machine 2. Machine 1 keeps the single set from its own row.
    const auto r = Read(Sheet({Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}),
                                                 Row({"1", "Single", "0", "2", "1", "2", "2", "2"}),
                                                 Row({"1", "", "0", "1", "2", "3", "3", "3"})}));
    ASSERT_TRUE(r.ok) << r.Describe();
    EXPECT_EQ(Cell(r, 0, 0).listSet.size(), 1u);
    ASSERT_EQ(Cell(r, 0, 1).listSet.size(), 2u);
    EXPECT_EQ(Cell(r, 0, 1).listSet[1].meals, (std::array<int, 3>{3, 3, 3}));
}

TEST(LevelImportTest, SettingsCases) {
    struct Case {
        const char* name;
        // Brace initialisation of the array below keeps the strings behind this list alive as long
        // as the array. A Case copied out of it would not extend their life.
        std::initializer_list<std::string> settings;
        float time;
        bool shipper;
        int column;
    };
    // A level without settings has 300 seconds, no shipper and 3 columns, and the cases that
    // change nothing expect exactly these. Settings apply as a whole: with "soon" for seconds, the
    // TRUE and the 4 beside it are dropped too, although 4 columns would be refused on this board
    // if they counted. The shipper needs TRUE in capitals.
    const Case cases[] = {
        {"time, shipper and columns", {"1", "150", "TRUE", "2"}, 150.0f, true, 2},
        {"shipper in lower case is none", {"1", "150", "true"}, 150.0f, false, 3},
        {"an empty column field keeps 3", {"1", " 90 ", "FALSE", ""}, 90.0f, false, 3},
        {"a level past the table is ignored", {"2", "150", "TRUE", "4"}, 300.0f, false, 3},
        {"seconds that are not a number change nothing", {"1", "soon", "TRUE", "4"}, 300.0f, false, 3},
        {"no level number changes nothing", {"", "150", "TRUE", "4"}, 300.0f, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine part names level 1 throughout; the settings carry a level number of their
        // own, which is why one case can point at level 2 from a level 1 row.
        const auto r = Read(Sheet({Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}, c.settings)}));
        ASSERT_TRUE(r.ok) << r.Describe();
        ASSERT_EQ(r.levels.size(), 1u);
        EXPECT_EQ(r.levels[0].timePlay, c.time);
        EXPECT_EQ(r.levels[0].isHaveShipper, c.shipper);
        EXPECT_EQ(r.levels[0].Column, c.column);
    }
}

TEST(LevelImportTest, LinesAreCutAtEveryBreakAndCountedInTheFile) {
    const std::string good = Row({"1", "Normal", "0", "1", "1", "1", "1", "1"});
    // Counted by hand: header 1, blank 2, first row 3, blank 4, second row 5, a blank 6 ended by
    // the lone carriage return, and the short row 7. A carriage return with a line feed is one
    // break, while a line feed followed by a carriage return is two. Blank lines are skipped but
    // still counted, so the number matches what a text editor shows.
    std::string text = kHeader + "\r\n" + good.substr(0, good.size() - 1) + "\r\n\r\n" + good + "\r" + "1,oven\n";
    const auto r = Read(text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 7) << r.Describe();
    EXPECT_EQ(r.error, "fewer than 13 fields");
}

TEST(LevelImportTest, ASheetWithoutALevelIsRefused) {
    // A row of empty fields carries no machine number and no settings, so it is passed over like a
    // blank line.
    const std::string commas = ",,,,,,,,,,,,,,,\n";
    const struct Case {
        const char* name;
        std::string sheet;
    } cases[] = {
        {"an empty file", ""},
        {"a header only", kHeader},
        {"a level row in line 0 is the header", "1,Normal,0,1,1,1,1,1,,,,,1,60,TRUE,3"},
        {"blank lines", kHeader + "\n\r\n\r\r\n"},
        {"a file of commas", commas + commas + commas},
        {"rows for machine 0 only", Sheet({Row({"1", "Normal", "0", "0", "1", "1", "1", "1"}, {"1", "60", "TRUE"})})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Read(c.sheet);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.levels.empty());
        // No line is to blame here, so the description is the bare reason without a line number in
        // front.
        EXPECT_EQ(r.Describe(), "the sheet holds no level");

        // The capture has to exist before the load, or the error would be logged without being
        // recorded.
        LogCapture log;
        LevelConfigSO config;
        config.csvFile = "levels.csv";
        // Two records that no case could produce, so a table cleared by the failed load would show
        // up as a changed size.
        config.levelDatas.resize(2);
        EXPECT_FALSE(config.LoadExcelData(c.sheet, kBoard));
        EXPECT_EQ(config.levelDatas.size(), 2u) << "the table stays as it was";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Level sheet levels.csv: the sheet holds no level"));
    }
}

TEST(LevelImportTest, LinesThatBreakTheFormatAreRefusedWithTheirNumber) {
    // A valid row with full settings, used around the bad one so that nothing else in the sheet
    // can cause the refusal.
    const std::string ok = Row({"1", "Normal", "0", "1", "1", "1", "2", "3"}, {"1", "60", "FALSE", "3"});
    struct Case {
        const char* name;
        std::string bad;
        const char* why;
    };
    // Each limit is tried one above its top (10001, 101, 1001) and at the largest int. Multiples
    // of 1000 and ids past 2000 are refused as meals, whereas 1999, 999 and -999 are accepted
    // further down. A row such as Row({"1"}, ...) has no machine, so its settings alone are at
    // fault.
    const Case cases[] = {
        {"level not a number", Row({"one", "Normal", "0", "1", "1", "1", "1", "1"}), "level number"},
        {"level below 1", Row({"0", "Normal", "0", "1", "1", "1", "1", "1"}), "level number"},
        {"machine below 0", Row({"1", "Normal", "0", "-1", "1", "1", "1", "1"}), "machine number"},
        {"set below 1", Row({"1", "Normal", "0", "1", "0", "1", "1", "1"}), "set number"},
        {"a set with two meal fields", "1,Normal,0,1,1,1,1\n", "three meal ids"},
        {"fewer than 13 fields", "1,Normal,0,1,1,1,1,1,,,,\n", "13 fields"},
        {"no time field", "1,Normal,0,1,1,1,1,1,,,,,1\n", "time field"},
        {"no shipper field", "1,Normal,0,1,1,1,1,1,,,,,1,60\n", "shipper field"},
        {"settings level below 1", Row({"1"}, {"0", "60", "TRUE"}), "below 1"},
        {"unknown type", Row({"1", "Oven", "0", "2", "1", "1", "1", "1"}), "unknown machine type \"Oven\""},
        {"id 1000", Row({"1", "Normal", "0", "2", "1", "1000", "1", "1"}), "meal id 1000"},
        {"id 2000", Row({"1", "Normal", "0", "2", "1", "1", "2000", "1"}), "meal id 2000"},
        {"id 2500", Row({"1", "Normal", "0", "2", "1", "1", "1", "2500"}), "meal id 2500"},
        {"id -1000", Row({"1", "Normal", "0", "2", "1", "-1000", "1", "1"}), "meal id -1000"},
        {"column 0", Row({"1"}, {"1", "60", "TRUE", "0"}), "column"},
        {"column not a number", Row({"1"}, {"1", "60", "TRUE", "wide"}), "column"},
        {"level past the limit", Row({"10001", "Normal", "0", "1", "1", "1", "1", "1"}),
         "level number 10001 above 10000"},
        {"level at the int range", Row({"2147483647", "Normal", "0", "1", "1", "1", "1", "1"}), "above 10000"},
        {"machine past the limit", Row({"1", "Normal", "0", "101", "1", "1", "1", "1"}),
         "machine number 101 above 100"},
        {"machine at the int range", Row({"1", "Normal", "0", "2147483647", "1", "1", "1", "1"}), "above 100"},
        {"set past the limit", Row({"1", "Normal", "0", "1", "1001", "1", "1", "1"}), "set number 1001 above 1000"},
        {"set at the int range", Row({"1", "Normal", "0", "1", "2147483647", "1", "1", "1"}), "above 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Read(kHeader + ok + ok + c.bad + ok);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.levels.empty());
        EXPECT_EQ(r.line, 4);
        // Looks for a fragment, so the wording around it may change without touching the cases.
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    }
    // Every level up to the last one holds a grill, so each is one to play.
    std::string full = Sheet({Row({"1", "Normal", "0", "1", "1", "1999", "-999", "999"})});
    for (int level = 2; level < LevelSheetImport::kMaxLevel; ++level)
        full += Row({std::to_string(level), "Normal", "0", "1", "1", "1", "1", "1"});
    // The last level uses the highest machine and set numbers at once: 100 cells, more than the
    // usual 12, and 1000 sets of which the first 999 stay at zero.
    full += Row({std::to_string(LevelSheetImport::kMaxLevel), "Normal", "0", std::to_string(LevelSheetImport::kMaxMachine),
                 std::to_string(LevelSheetImport::kMaxSet), "1", "1", "1"});
    const auto edges = Read(full);
    ASSERT_TRUE(edges.ok) << edges.Describe();
    EXPECT_EQ(edges.levels.size(), 10000u);
    EXPECT_EQ(edges.levels.back().machineData.size(), 100u);
    EXPECT_EQ(edges.levels.back().machineData.back()->listSet.size(), 1000u);
}

// One-piece grills for level 1, machines `from` to `to`, one a line.
std::string Grills(int from, int to) {
    std::string rows;
    // Both ends are included. In a sheet that starts with Grills(1, n), machine m stands on line m
    // + 1, which is how the expected lines below are worked out.
    for (int m = from; m <= to; ++m) rows += Row({"1", "Normal", "0", std::to_string(m), "1", "1", "0", "0"});
    return rows;
}

// Levels the game could never end, or whose grills its board cannot show,
// are refused with the line to mend (none for a level no line names).
TEST(LevelImportTest, LevelsTheGameCannotPlayAreRefusedWithTheirLine) {
    const std::string one = Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}, {"1", "60", "FALSE", "3"});
    struct Case {
        const char* name;
        std::string sheet;
        // The line to mend: the row that set the bad value or added the first grill too many, or 0
        // when the level has no row at all.
        int line;
        const char* error;
    };
    const Case cases[] = {
        {"no row for level 1", Sheet({Row({"2", "Normal", "0", "1", "1", "1", "1", "1"}, {"2", "60", "FALSE"})}), 0,
         "level 1 has no meal to serve"},
        {"a level whose grills hold nothing",
         Sheet({one, Row({"2", "Normal", "0", "1", "1", "0", "0", "0"}, {"2", "60", "FALSE"})}), 3,
         "level 2 has no meal to serve"},
        {"an advert grill alone", Sheet({Row({"1", "WatchAd", "0", "1", "1", "1", "1", "1"})}), 2,
         "level 1 has no meal to serve"},
        {"a time of 0", Sheet({Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}, {"1", "0", "FALSE"})}), 2,
         "level 1 has a time of 0 seconds, not above 0"},
        {"a time below 0", Sheet({one, Row({"1", "Normal", "0", "2", "1", "2", "2", "2"}, {"1", "-30", "FALSE"})}), 3,
         "level 1 has a time of -30 seconds, not above 0"},
        {"four columns", Sheet({Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}),
                                Row({"1", "Normal", "0", "2", "1", "2", "2", "2"}, {"1", "60", "FALSE", "4"})}),
         3, "level 1 has 4 columns but the board shows at most 3"},
        {"a fifth row of three", Sheet({Grills(1, 13)}), 14, "level 1 has 5 rows of grills but the board shows at most 4"},
        {"eighteen grills", Sheet({Grills(1, 18)}), 14, "level 1 has 6 rows of grills but the board shows at most 4"},
        {"a fifth row of one", Sheet({Grills(1, 5) + Row({"1"}, {"1", "60", "FALSE", "1"})}), 6,
         "level 1 has 5 rows of grills but the board shows at most 4"},
        {"rows counted without the numbers left out", Sheet({Grills(1, 2) + Grills(5, 15)}), 14,
         "level 1 has 5 rows of grills but the board shows at most 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Read(c.sheet);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.levels.empty());
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.error, c.error);
    }
    struct Fits {
        const char* name;
        std::string sheet;
    };
    // The same rules at their limit: 12 grills in 3 columns and 8 in 2 both fill exactly four
    // rows, and one second is the least whole time above 0.
    const Fits fits[] = {
        {"four rows of three", Sheet({Grills(1, 12)})},
        {"twelve grills with numbers left out", Sheet({Grills(1, 2) + Grills(5, 14)})},
        {"four rows of two", Sheet({Grills(1, 8) + Row({"1"}, {"1", "60", "FALSE", "2"})})},
        {"a time of one second", Sheet({Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}, {"1", "1", "FALSE"})})},
    };
    for (const Fits& f : fits) {
        SCOPED_TRACE(f.name);
        const auto r = Read(f.sheet);
        EXPECT_TRUE(r.ok) << r.Describe();
    }
}

TEST(LevelImportTest, TheTableIsReplacedWholeOrNotAtAll) {
    LogCapture log;
    LevelConfigSO config;
    config.csvFile = "levels.csv";
    // Five matches neither sheet below, so the size tells a kept table from a replaced one.
    config.levelDatas.resize(5);
    ASSERT_FALSE(config.LoadExcelData(Sheet({Row({"1", "Normal", "0", "1", "1", "1", "1", "1"}),
                                             Row({"2", "Grill", "0", "1", "1", "1", "1", "1"})}),
                                      kBoard));
    EXPECT_EQ(config.levelDatas.size(), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level sheet levels.csv line 3: unknown machine type"));

    ASSERT_TRUE(config.LoadExcelData(Sheet({Row({"1", "Normal", "0", "1", "1", "2", "2", "2"}),
                                            Row({"2", "Normal", "0", "1", "1", "1", "1", "1"}, {"2", "45", "TRUE"})}),
                                     kBoard));
    // A successful load replaces the table, shrinking it from five levels to two, and does not
    // merge into it.
    ASSERT_EQ(config.levelDatas.size(), 2u);
    EXPECT_EQ(config.levelDatas[1].timePlay, 45.0f);
}

}  // namespace
}  // namespace Emberlane
