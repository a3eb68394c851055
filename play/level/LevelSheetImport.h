#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/level/LevelData.h"

namespace Emberlane {

// What reading a level sheet gives: the whole new table, or the first line
// that breaks the format (its line number in the file, from 1) and why. A
// sheet that holds no level, or a level that no line fills, is refused too
// (line 0).
struct LevelImportResult {
    bool ok = false;
    std::vector<LevelData> levels;
    int line = 0;
    std::string error;

    // "line {n}: {why}", or the reason alone for the sheet as a whole; empty
    // when the sheet was read.
    std::string Describe() const;
};

// The most columns and rows of grills the level screen shows (BoardLayout).
struct BoardLimits {
    int columns = 0;
    int rows = 0;
};

// Reads the comma-separated level sheet: a header line, then machine rows
// (level, type, lock, machine number, set number, three meal ids) with a
// side table of level settings in fields 12 to 15 (level, seconds, shipper
// "TRUE", columns). Every line is checked before any table is produced, and
// a sheet that yields no level at all is refused, as is a level that could
// never end: one with no meal to serve or a time of 0 seconds or less, or
// one with more columns or rows than `board` holds (named by the line that
// set the columns or brought the first grill past the last row).
class LevelSheetImport {
public:
    // Numbers far past any real board are refused with their line.
    static constexpr int kMaxLevel = 10000;   // level number
    static constexpr int kMaxMachine = 100;   // machine number within a level
    static constexpr int kMaxSet = 1000;      // set number within a machine

    static LevelImportResult Read(std::string_view sheet, const BoardLimits& board);
};

}  // namespace Emberlane
