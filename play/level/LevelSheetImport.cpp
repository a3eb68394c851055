/*
 * Parses the level sheet into a new table or into one error. The text is cut into numbered lines
 * of fields, and one Reader then passes over them twice, first for machine rows and then for
 * settings, before it checks that each level can be played. The passes share the result and a
 * record of the lines each level came from, which lets a later check name the line at fault. The
 * first failure stops all further work and empties the levels.
 */
#include "play/level/LevelSheetImport.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace Emberlane {
namespace {

// The fields are views into the caller's sheet text, so a line is usable only while that text
// lives.
struct SheetLine {
    int number = 0;  // in the file, from 1
    std::vector<std::string_view> fields;
};

std::vector<SheetLine> CutLines(std::string_view sheet) {
    std::vector<SheetLine> lines;
    int number = 1;
    std::size_t start = 0;
    // Runs one step past the last character so that a final line without a line break is cut too.
    for (std::size_t i = 0; i <= sheet.size(); ++i) {
        const bool end = i == sheet.size();
        if (!end && sheet[i] != '\n' && sheet[i] != '\r') continue;
        std::string_view text = sheet.substr(start, i - start);
        // Empty lines are dropped but still counted, so the numbers match what an editor shows.
        if (!text.empty()) {
            SheetLine line{number, {}};
            std::size_t from = 0;
            for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', from)) {
                line.fields.push_back(text.substr(from, comma - from));
                from = comma + 1;
            }
            // The rest after the last comma is a field even when empty: "a,,b," gives four fields.
            line.fields.push_back(text.substr(from));
            lines.push_back(std::move(line));
        }
        // In a "\r\n" pair only the "\n" raises the number; the empty text between the two is
        // dropped above, so the pair counts as one line break.
        if (!end && !(sheet[i] == '\r' && i + 1 < sheet.size() && sheet[i + 1] == '\n')) ++number;
        start = i + 1;
    }
    return lines;
}

// The cast matters because std::isspace is undefined for negative char values, which bytes above
// 127 may be.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// An optionally signed decimal 32-bit integer, white space around it allowed.
std::optional<int> Number(std::string_view field) {
    while (!field.empty() && IsSpace(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsSpace(field.back())) field.remove_suffix(1);
    // std::from_chars takes a minus but no plus, so the plus is removed here; a second sign is
    // refused, or "+-5" would read as -5.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (field.empty() || field.front() == '-' || field.front() == '+') return std::nullopt;
    }
    if (field.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Out-of-range values and trailing text both fail: "12a" stops at the "a", before the end of
    // the field.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// Blank or non-numeric text reads as 0, for fields where that is an acceptable value.
int NumberOr0(std::string_view field) { return Number(field).value_or(0); }

std::string Above(const char* what, int value, int limit) {
    return std::string(what) + " number " + std::to_string(value) + " above " + std::to_string(limit);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct TypeWord {
    std::string_view word;
    GrillMachineType type;
};
// The words must be lower case, since MachineRow lowers the field before it compares.
constexpr TypeWord kTypeWords[] = {{"normal", GrillMachineType::Match3},
                                   {"watchad", GrillMachineType::WatchAds},
                                   {"single", GrillMachineType::Single},
                                   {"foodunlock", GrillMachineType::FoodUnLock},
                                   {"numberunlock", GrillMachineType::NumberUnlock}};

// Serves a single sheet: the result builds up in the members and Run moves it out at the end.
class Reader {
public:
    explicit Reader(const BoardLimits& board) : board_(board) {}

    LevelImportResult Run(std::string_view sheet) {
        const auto lines = CutLines(sheet);
        // Index 0 is the header. Machine rows go first because Settings ignores levels that do not
        // exist yet, and a settings line may stand above its level's machine rows. A machine error
        // is therefore reported ahead of a settings error on an earlier line.
        for (std::size_t i = 1; i < lines.size() && result_.error.empty(); ++i) MachineRow(lines[i]);
        for (std::size_t i = 1; i < lines.size() && result_.error.empty(); ++i) Settings(lines[i]);
        if (result_.error.empty() && result_.levels.empty()) result_.error = "the sheet holds no level";
        // Needs both passes done, as the row count depends on the machines and on the column
        // setting.
        for (std::size_t i = 0; i < result_.levels.size() && result_.error.empty(); ++i) Playable(i);
        result_.ok = result_.error.empty();
        if (!result_.ok) result_.levels.clear();
        return std::move(result_);
    }

private:
    // Where each level's parts came from: line numbers, 0 for none.
    struct Lines {
        int first = 0;           // the level's first machine row
        int columns = 0;         // the settings line that set Column
        std::vector<int> cells;  // per machineData entry, the row that created it
    };

    void Fail(const SheetLine& line, std::string why) { FailAt(line.number, std::move(why)); }
    void FailAt(int line, std::string why) {
        result_.line = line;
        // A non-empty reason is what ends the loops in Run, so each failure must give one.
        result_.error = std::move(why);
    }

    // A level the game could never end, or whose grills the screen cannot show.
    void Playable(std::size_t index) {
        const LevelData& level = result_.levels[index];
        const Lines& from = lines_[index];
        const std::string name = "level " + std::to_string(index + 1);
        // This also catches gaps in the numbering: if rows name only level 2, level 1 exists
        // without machines, and its first line is 0, so the error carries no line number.
        if (level.MealCount() == 0) return FailAt(from.first, name + " has no meal to serve");
        if (level.Column > board_.columns)
            return FailAt(from.columns > 0 ? from.columns : from.first,
                          name + " has " + std::to_string(level.Column) + " columns but the board shows at most " +
                              std::to_string(board_.columns));
        if (level.Rows() <= board_.rows) return;
        // The first grill past the last row the board shows.
        const std::size_t past = static_cast<std::size_t>(board_.rows) * static_cast<std::size_t>(level.Column);
        // Counts only present entries, as null ones take no cell. With 4 rows of 3 columns, past
        // is 12, so the search stops at the 13th grill and names the row that created it.
        std::size_t present = 0;
        int line = from.first;
        for (std::size_t i = 0; i < level.machineData.size(); ++i)
            if (level.machineData[i] && present++ == past) {
                line = from.cells[i];
                break;
            }
        FailAt(line, name + " has " + std::to_string(level.Rows()) + " rows of grills but the board shows at most " +
                         std::to_string(board_.rows));
    }

    void MachineRow(const SheetLine& line) {
        const auto& f = line.fields;
        if (f.size() < 7) return;
        const auto machine = Number(f[3]);
        // A row without a machine number may still carry settings, so it is passed over here and
        // left to the second pass.
        if (!machine || *machine == 0) return;
        if (*machine < 0) return Fail(line, "machine number below 1");
        if (*machine > LevelSheetImport::kMaxMachine)
            return Fail(line, Above("machine", *machine, LevelSheetImport::kMaxMachine));
        const auto level = Number(f[0]);
        if (!level || *level < 1) return Fail(line, "level number missing or below 1");
        if (*level > LevelSheetImport::kMaxLevel)
            return Fail(line, Above("level", *level, LevelSheetImport::kMaxLevel));

        auto& levels = result_.levels;
        while (levels.size() < static_cast<std::size_t>(*level)) levels.emplace_back();
        // Kept as long as the level list before a reference into it is taken, since resizing could
        // move the elements.
        lines_.resize(levels.size());
        Lines& from = lines_[static_cast<std::size_t>(*level - 1)];
        if (from.first == 0) from.first = line.number;
        auto& cells = levels[static_cast<std::size_t>(*level - 1)].machineData;
        while (cells.size() < static_cast<std::size_t>(*machine)) cells.emplace_back();
        from.cells.resize(cells.size());
        auto& cell = cells[static_cast<std::size_t>(*machine - 1)];
        if (!cell) {
            cell.emplace();
            from.cells[static_cast<std::size_t>(*machine - 1)] = line.number;
            // Marks the new record as the one being filled, so the rows that follow with its
            // further sets land in it.
            current_ = {*level - 1, *machine - 1};
        }
        // Reached by index, not through a kept pointer, because adding levels or machines may move
        // the records between rows.
        GrillMachineData& data = *result_.levels[static_cast<std::size_t>(current_.first)]
                                      .machineData[static_cast<std::size_t>(current_.second)];

        const std::string word = Lower(f[1]);
        // A blank or "none" leaves the type as it was, so a machine's later rows need not repeat
        // it.
        if (!word.empty() && word != "none") {
            bool known = false;
            for (const auto& [name, type] : kTypeWords)
                if (word == name) {
                    data.Type = type;
                    known = true;
                }
            if (!known) return Fail(line, "unknown machine type \"" + std::string(f[1]) + "\"");
        }
        data.LockMech = NumberOr0(f[2]);

        const auto set = Number(f[4]);
        // Type and lock are already stored by now, so a row without a set number can still declare
        // a machine.
        if (data.Type == GrillMachineType::WatchAds || !set) return;
        if (*set < 1) return Fail(line, "set number below 1");
        if (*set > LevelSheetImport::kMaxSet) return Fail(line, Above("set", *set, LevelSheetImport::kMaxSet));
        // Seven fields were enough to declare a machine, but the third meal id is in the eighth.
        if (f.size() < 8) return Fail(line, "a set needs three meal ids");
        MealData meals;
        for (std::size_t k = 0; k < 3; ++k) {
            meals.meals[k] = NumberOr0(f[5 + k]);
            if (!MealId::IsValid(meals.meals[k]))
                return Fail(line, "meal id " + std::to_string(meals.meals[k]) + " has no meaning");
        }
        while (data.listSet.size() < static_cast<std::size_t>(*set)) data.listSet.emplace_back();
        // A repeated set number replaces the earlier set, and numbers skipped on the way remain as
        // default sets.
        data.listSet[static_cast<std::size_t>(*set - 1)] = meals;
    }

    void Settings(const SheetLine& line) {
        const auto& f = line.fields;
        // Holds for each non-empty line after the header, including those that hold only a machine
        // row.
        if (f.size() < 13) return Fail(line, "fewer than 13 fields");
        const auto level = Number(f[12]);
        if (!level) return;
        if (*level < 1) return Fail(line, "settings level number below 1");
        if (f.size() < 14) return Fail(line, "settings without a time field");
        const auto seconds = Number(f[13]);
        // Settings without a time, or for a level beyond the last one the machine rows created,
        // are ignored without an error.
        if (!seconds || static_cast<std::size_t>(*level) > result_.levels.size()) return;
        if (f.size() < 15) return Fail(line, "settings without a shipper field");
        if (*seconds <= 0)
            return Fail(line, "level " + std::to_string(*level) + " has a time of " + std::to_string(*seconds) +
                                  " seconds, not above 0");
        LevelData& data = result_.levels[static_cast<std::size_t>(*level - 1)];
        data.timePlay = static_cast<float>(*seconds);
        // Only the exact text counts; "true" or a padded "TRUE" gives false.
        data.isHaveShipper = f[14] == "TRUE";
        // The column field is optional, and without it the level keeps its default Column.
        if (f.size() < 16 || f[15].empty()) return;
        const auto columns = Number(f[15]);
        if (!columns || *columns < 1) return Fail(line, "column count missing or below 1");
        data.Column = *columns;
        // Remembered so that Playable can blame this line when the board is too narrow.
        lines_[static_cast<std::size_t>(*level - 1)].columns = line.number;
    }

    const BoardLimits board_;
    LevelImportResult result_;
    std::vector<Lines> lines_;  // per level
    std::pair<int, int> current_{0, 0};
};

}  // namespace

std::string LevelImportResult::Describe() const {
    if (ok) return {};
    return line > 0 ? "line " + std::to_string(line) + ": " + error : error;
}

LevelImportResult LevelSheetImport::Read(std::string_view sheet, const BoardLimits& board) {
    return Reader(board).Run(sheet);
}

}  // namespace Emberlane
