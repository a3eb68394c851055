/*
 * Checks that LevelSolver tells levels that can be won from those that cannot, and that
 * LevelChecker lists the faults it finds without playing. Most boards are built in place with
 * Grill and Board, small enough that the outcome can be followed by hand. The solver has three
 * outcomes: solved, proved unwinnable, and given up when its budget or its limits are reached, so
 * tests look at gaveUp beside solved. The last two tests boot the engine, load the shipped level
 * table, run both classes over it and compare it with a fresh import of its sheet.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "play/board/BoardLayout.h"
#include "play/level/LevelChecker.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/LevelSheetImport.h"
#include "play/level/LevelSolver.h"
#include "play/level/LevelTypes.h"
#include "play/level/MealConfigSO.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using T = GrillMachineType;

// The first set lies on the grill and the later ones are plates that follow it. A set holds three
// slots: 0 is a free one, -1 a hidden piece of kind 1, and 1001 a frozen piece of kind 1. The lock
// value is a meal kind or a number of dishes, depending on the type.
GrillMachineData Grill(T type, std::vector<MealData> sets, int lock = 0) {
    GrillMachineData m;
    m.Type = type;
    m.LockMech = lock;
    m.listSet = std::move(sets);
    return m;
}

LevelData Board(std::vector<GrillMachineData> grills) {
    LevelData level;
    // The cells are optional records; assigning plain ones fills each cell. Time and columns keep
    // their defaults, which the solver cases do not depend on.
    level.machineData.assign(grills.begin(), grills.end());
    return level;
}

TEST(LevelSolverTest, BoardsFollowTheGrillRules) {
    struct Case {
        const char* name;
        LevelData level;
        bool winnable;
    };
    // Ice takes three dishes to thaw. In the winnable ice case kinds 2, 3 and 4 are served in
    // turn, each freeing the pieces for the next, and then 1001 is an ordinary 1. Its twin has
    // dishes of 2 and 3 alone and stays stuck. The number lock cases work alike: the dishes of 1
    // and 2 open a lock of 2, but a lock of 3 would need the dish whose pieces it holds.
    const Case cases[] = {
        {"one move", Board({Grill(T::Match3, {{{1, 1, 0}}}), Grill(T::Match3, {{{1, 0, 0}}})}), true},
        {"hidden pieces match", Board({Grill(T::Match3, {{{-1, 1, 0}}}), Grill(T::Match3, {{{-1, 0, 0}}})}), true},
        {"no free slot",
         Board({Grill(T::Match3, {{{1, 2, 3}}}), Grill(T::Match3, {{{2, 3, 1}}}), Grill(T::Match3, {{{3, 1, 2}}})}),
         false},
        {"a single grill only holds",
         Board({Grill(T::Single, {{{1, 1, 1}}}), Grill(T::Match3, {{{0, 0, 0}}})}), true},
        {"single grills never form a dish",
         Board({Grill(T::Single, {{{1, 1, 0}}}), Grill(T::Single, {{{1, 0, 0}}})}), false},
        {"the next plate slides in",
         Board({Grill(T::Match3, {{{1, 1, 0}}, {{2, 2, 0}}}), Grill(T::Match3, {{{1, 2, 0}}})}), true},
        {"a plate of one kind forms its dish on landing",
         Board({Grill(T::Match3, {{{1, 1, 0}}, {{2, 2, 2}}}), Grill(T::Match3, {{{1, 0, 0}}})}), true},
        {"an empty grill does not take its first plate by itself",
         Board({Grill(T::Match3, {{{0, 0, 0}}, {{1, 1, 1}}}), Grill(T::Match3, {{{0, 0, 0}}})}), false},
        {"an empty grill takes its first plate once a piece has left it",
         Board({Grill(T::Match3, {{{0, 0, 0}}, {{1, 1, 1}}}), Grill(T::Match3, {{{2, 2, 0}}}),
                Grill(T::Match3, {{{2, 0, 0}}})}),
         true},
        {"ice thaws one layer per dish anywhere",
         Board({Grill(T::Match3, {{{1001, 1, 1}}}), Grill(T::Match3, {{{2, 2, 0}}}), Grill(T::Match3, {{{2, 3, 3}}}),
                Grill(T::Match3, {{{3, 4, 4}}}), Grill(T::Match3, {{{4, 0, 0}}})}),
         true},
        {"two dishes leave a layer of ice",
         Board({Grill(T::Match3, {{{1001, 1, 1}}}), Grill(T::Match3, {{{2, 2, 0}}}), Grill(T::Match3, {{{2, 3, 3}}}),
                Grill(T::Match3, {{{3, 0, 0}}})}),
         false},
        {"a food lock opens on its kind",
         Board({Grill(T::FoodUnLock, {{{3, 3, 0}}}, 2), Grill(T::Match3, {{{2, 2, 0}}}), Grill(T::Match3, {{{2, 3, 0}}})}),
         true},
        {"a food lock for a kind never served stays shut",
         Board({Grill(T::FoodUnLock, {{{3, 3, 0}}}, 4), Grill(T::Match3, {{{2, 2, 0}}}), Grill(T::Match3, {{{2, 3, 0}}})}),
         false},
        {"a number lock counts every dish",
         Board({Grill(T::NumberUnlock, {{{3, 3, 0}}}, 2), Grill(T::Match3, {{{1, 1, 0}}}), Grill(T::Match3, {{{1, 2, 2}}}),
                Grill(T::Match3, {{{2, 3, 0}}})}),
         true},
        {"a number lock asking too many dishes stays shut",
         Board({Grill(T::NumberUnlock, {{{3, 3, 0}}}, 3), Grill(T::Match3, {{{1, 1, 0}}}), Grill(T::Match3, {{{1, 2, 2}}}),
                Grill(T::Match3, {{{2, 3, 0}}})}),
         false},
        {"three of a kind from the start are served by putting one back", Board({Grill(T::Match3, {{{26, 26, 26}}})}),
         true},
        {"a lock that opens on three of a kind", Board({Grill(T::NumberUnlock, {{{3, 3, 3}}}, 1), Grill(T::Match3, {{{2, 2, 2}}})}),
         true},
        {"a frozen piece keeps three of a kind apart", Board({Grill(T::Match3, {{{1001, 1, 1}}})}), false},
        {"a single grill of three of a kind only holds them", Board({Grill(T::Single, {{{1, 1, 1}}})}), false},
        {"an advert grill is not counted on",
         Board({Grill(T::Match3, {{{1, 2, 1}}}), Grill(T::Match3, {{{2, 1, 2}}}), Grill(T::WatchAds, {{{0, 0, 0}}})}),
         false},
    };
    // One solver with the default budget serves all the cases.
    const LevelSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = solver.Solve(c.level);
        EXPECT_EQ(result.solved, c.winnable);
        // A loss counts only when the search ran to its end; without this check, giving up early
        // would pass as "cannot be won".
        EXPECT_FALSE(result.gaveUp);
        if (result.solved) EXPECT_FALSE(result.moves.empty());
    }
}

// The game serves a grill that starts with three of a kind when one of them
// is picked up and lands back in its slot: the solver's win is that move.
TEST(LevelSolverTest, AGrillThatStartsFullIsServedByPuttingAPieceBack) {
    // Putting one 26 back serves the first set. The plate of three 4s then forms its dish as it
    // lands, so a second move would mean that landing plates are not served by themselves.
    const auto result = LevelSolver().Solve(Board({Grill(T::Match3, {{{26, 26, 26}}, {{4, 4, 4}}})}));
    ASSERT_TRUE(result.solved) << result.Verdict();
    ASSERT_EQ(result.moves.size(), 1u) << "the next plate forms its own dish on landing";
    EXPECT_EQ(result.moves[0].from, 0);
    EXPECT_EQ(result.moves[0].to, 0);
    EXPECT_EQ(result.moves[0].kind, 26);
}

// `first`, then `count` copies of `plate`, then `last` (when given).
std::vector<MealData> Sets(MealData first, int count, MealData plate, std::optional<MealData> last = {}) {
    std::vector<MealData> sets{first};
    // The result has count + 1 sets, or count + 2 with a last one, because the first set is what
    // already lies on the grill.
    sets.insert(sets.end(), static_cast<std::size_t>(count), plate);
    if (last) sets.push_back(*last);
    return sets;
}

TEST(LevelSolverTest, CountsPastOneByteStayExact) {
    // Grill 1 makes one dish per piece grill 2 hands it; its plate past the
    // 256th decides the level.
    const MealData ones{{1, 1, 0}}, one{{1, 0, 0}};
    // 1 piece on the grill plus 128 plates of 2 makes 257. Each piece handed over completes one
    // pair on grill 1 and brings in its next plate, so the 257 pairs there are used up exactly and
    // the final plate lands.
    const auto feeder = Grill(T::Match3, Sets(one, 128, ones));  // 257 pieces of kind 1
    struct Case {
        const char* name;
        LevelData level;
        bool winnable;
    };
    // A plate counter of one byte would be back at 0 after 256 and never reach the last plate,
    // which alone separates the second case from the third. In the lock cases 100 pairs and 50
    // pairs give 300 pieces of kind 1, which is 100 dishes: enough for a lock of 100, one short
    // for 101.
    const Case cases[] = {
        {"300 plates that each form a dish on landing",
         Board({Grill(T::Match3, Sets(ones, 300, MealData{{2, 2, 2}})), Grill(T::Match3, {one})}), true},
        {"the 257th plate lands and forms its dish",
         Board({Grill(T::Match3, Sets(ones, 256, ones, MealData{{2, 2, 2}})), feeder}), true},
        {"the 257th plate brings a piece that cannot be served",
         Board({Grill(T::Match3, Sets(ones, 256, ones, MealData{{4, 0, 0}})), feeder, Grill(T::Match3, {one})}),
         false},
        {"a number lock of 101 dishes stays shut after 100",
         Board({Grill(T::Match3, Sets(ones, 99, ones)), Grill(T::Match3, Sets(ones, 49, ones)),
                Grill(T::NumberUnlock, {{{2, 2, 0}}}, 101), Grill(T::Match3, {{{2, 0, 0}}})}),
         false},
        {"a number lock of 100 dishes opens after 100",
         Board({Grill(T::Match3, Sets(ones, 99, ones)), Grill(T::Match3, Sets(ones, 49, ones)),
                Grill(T::NumberUnlock, {{{2, 2, 0}}}, 100), Grill(T::Match3, {{{2, 0, 0}}})}),
         true},
    };
    const LevelSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = solver.Solve(c.level);
        EXPECT_EQ(result.solved, c.winnable);
        EXPECT_FALSE(result.gaveUp) << result.Verdict();
    }
}

// Nine open grills with three free slots around a number lock that opens
// too late: no win, and far too many states to try them all.
LevelData Undecidable() {
    // The first nine rows start on the grills and the last two are second plates for grills 0 and
    // 1. Kinds 4 to 11 appear three times each, while 1, 2 and 3 appear twice, their third pieces
    // being inside the lock. At most 8 dishes can be served outside, so the lock of 10 never
    // opens. Changing one number can upset this balance.
    const int rows[][3] = {{2, 7, 5}, {0, 11, 9}, {4, 7, 3}, {1, 5, 9}, {8, 5, 0}, {10, 8, 6},
                           {9, 1, 10}, {11, 4, 6}, {8, 11, 6}, {10, 7, 2}, {0, 3, 4}};
    std::vector<GrillMachineData> grills;
    for (std::size_t i = 0; i < 9; ++i) grills.push_back(Grill(T::Match3, {{{rows[i][0], rows[i][1], rows[i][2]}}}));
    grills[0].listSet.push_back({{rows[9][0], rows[9][1], rows[9][2]}});
    grills[1].listSet.push_back({{rows[10][0], rows[10][1], rows[10][2]}});
    grills.push_back(Grill(T::NumberUnlock, {{{1, 2, 3}}}, 10));
    return Board(grills);
}

TEST(LevelSolverTest, TheBudgetBoundsStepsAndMemory) {
    struct Case {
        const char* name;
        LevelSolver::Budget budget;
    };
    // In each case one limit is small and the other is far out of reach, so it is clear which of
    // them ended the search.
    const Case cases[] = {
        {"steps", {.steps = 20'000, .bytes = std::size_t{1} << 30}},
        {"memory", {.steps = std::size_t{1} << 40, .bytes = std::size_t{1} << 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = LevelSolver(c.budget).Solve(Undecidable());
        EXPECT_FALSE(result.solved);
        EXPECT_TRUE(result.gaveUp);
        // The limits are hard: the reported steps and peak memory may reach the budget but not
        // pass it.
        EXPECT_LE(result.steps, c.budget.steps);
        EXPECT_LE(result.peakBytes, c.budget.bytes);
        EXPECT_NE(result.Verdict().find("undecided"), std::string::npos) << result.Verdict();
    }
    const auto few = Board({Grill(T::Match3, {{{1, 2, 3}}, {{4, 5, 6}}}), Grill(T::Match3, {{{4, 5, 6}}, {{1, 2, 3}}}),
                            Grill(T::Match3, {{{0, 0, 0}}}), Grill(T::Match3, {{{1, 2, 3}}}),
                            Grill(T::Match3, {{{6, 5, 4}}})});
    // Even a small board must be reported as given up when three steps do not settle it. The
    // memory limit is left at its default here.
    EXPECT_TRUE(LevelSolver({.steps = 3}).Solve(few).gaveUp);
}

TEST(LevelSolverTest, TheVerdictSaysWhatWasFound) {
    const LevelSolver solver;
    EXPECT_EQ(solver.Solve(Board({Grill(T::Match3, {{{1, 1, 0}}}), Grill(T::Match3, {{{1, 0, 0}}})})).Verdict(),
              "winnable");
    EXPECT_EQ(solver.Solve(Board({Grill(T::Single, {{{1, 1, 0}}}), Grill(T::Single, {{{1, 0, 0}}})})).Verdict(),
              "cannot be won");
    const auto out = LevelSolver({.steps = 1000}).Solve(Undecidable()).Verdict();
    // Compares the start of the text, as more may follow it.
    EXPECT_EQ(out.find("undecided: no win found within the solver's budget"), 0u) << out;
    std::vector<GrillMachineData> grills;
    // Each of these grills could be served by putting a piece back, so the number of kinds, 64, is
    // the sole reason for the verdict.
    for (int kind = 1; kind <= 64; ++kind) grills.push_back(Grill(T::Match3, {{{kind, kind, kind}}}));
    EXPECT_EQ(solver.Solve(Board(grills)).Verdict(), "undecided: more than 63 meal kinds");
    // A level table file may hold any number; the sheet import refuses these.
    for (const int id : {INT_MIN, -1000, 1000, 5000, INT_MAX}) {
        // The ids cover both sides of the valid range and both ends of int. INT_MIN has no
        // positive counterpart in an int, so the range must be tested before a sign is stripped.
        SCOPED_TRACE(id);
        const auto level = Board({Grill(T::Match3, {{{id, 1, 1}}}), Grill(T::Match3, {{{1, 0, 0}}})});
        EXPECT_EQ(solver.Solve(level).Verdict(), "undecided: meal id " + std::to_string(id) + " has no meaning");
    }
}

TEST(LevelCheckerTest, RefusesWhatCanNeverBeWon) {
    struct Case {
        const char* name;
        LevelData level;
        std::vector<std::string> problems;
    };
    // Takes the level by value and returns the changed copy, so it can wrap a board inside the
    // table of cases.
    auto timed = [](LevelData l, float t, int column) {
        l.timePlay = t;
        l.Column = column;
        return l;
    };
    // Pieces are counted by kind across the whole board: 1, 1001 and -1 make three of kind 1, and
    // pieces on a single grill count too. In the second case kind 2 has 1 + 3 = 4 pieces. An
    // unknown id is reported once per piece and not counted, hence the extra "no meal to serve".
    // Locks are measured against the dishes that can be made outside them: with just the dish of 1
    // outside, a lock of 2 cannot open.
    const Case cases[] = {
        {"a fair level", Board({Grill(T::Match3, {{{1, 1001, -1}}}), Grill(T::Single, {{{2, 2, 2}}})}), {}},
        {"a count off three", Board({Grill(T::Match3, {{{1, 1, 2}}, {{2, 2, 2}}})}),
         {"meal 1 has 2 pieces, not a multiple of three", "meal 2 has 4 pieces, not a multiple of three"}},
        {"None cells are no grills", Board({Grill(T::Match3, {{{1, 1, 1}}}), Grill(T::None, {{{2, 0, 0}}})}), {}},
        {"an id outside the table", Board({Grill(T::Match3, {{{9, 9, 9}}})}),
         {"machine 1: meal id 9 is outside the meal table", "machine 1: meal id 9 is outside the meal table",
          "machine 1: meal id 9 is outside the meal table", "no meal to serve"}},
        {"a food lock on a kind that is only inside it",
         Board({Grill(T::Match3, {{{1, 1, 1}}}), Grill(T::FoodUnLock, {{{2, 2, 2}}}, 2)}),
         {"food lock for meal 2 can never open"}},
        {"a food lock on a kind outside the table", Board({Grill(T::Match3, {{{1, 1, 1}}}), Grill(T::FoodUnLock, {}, 7)}),
         {"food lock for meal 7 can never open"}},
        {"a number lock past the dishes",
         Board({Grill(T::Match3, {{{1, 1, 1}}}), Grill(T::NumberUnlock, {{{2, 2, 2}}}, 2)}),
         {"number lock of 2 dishes can never open"}},
        {"time and columns", timed(Board({Grill(T::Match3, {{{1, 1, 1}}})}), 0.0f, 0),
         {"Column 0 is below 1", "time limit is not positive"}},
    };
    const LevelChecker checker({1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole list, so the order of the problems and any repeats are part of what
        // is fixed here.
        EXPECT_EQ(checker.Check(c.level), c.problems);
    }
}

class ShippedLevelsTest : public Zorvik::Platform::Testing::EngineTest {
protected:
    // The level types have to be registered with the engine before a test loads its first asset.
    ShippedLevelsTest() { LevelTypes::Register(engine()); }

    template <class V>
    std::shared_ptr<V> Load(const std::string& key) {
        auto op = engine().Service<AssetLoader>().LoadAsset<V>(key);
        // The load completes over frames, so a few are stepped before the result is taken. An
        // operation that has not succeeded by then gives null, which the callers assert on.
        StepFrames(3);
        return op->Succeeded() ? op->Result() : nullptr;
    }
};

TEST_F(ShippedLevelsTest, EveryLevelPassesTheCheckerAndTheSolver) {
    auto levels = Load<LevelConfigSO>("levels.config");
    auto meals = Load<MealConfigSO>("meals.config");
    ASSERT_TRUE(levels && meals);
    std::set<int> ids;
    // The checker gets its meal table from the shipped meals, so a level using a meal that has
    // been removed fails here.
    for (const auto& meal : meals->meals) ids.insert(meal.id);
    const LevelChecker checker(ids);
    const LevelSolver solver;
    for (std::size_t i = 0; i < levels->levelDatas.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // Both are needed: the checker names the fault in words, while the solver finds boards
        // whose counts are right but whose pieces get stuck.
        EXPECT_EQ(checker.Check(levels->levelDatas[i]), std::vector<std::string>{});
        EXPECT_TRUE(solver.Solve(levels->levelDatas[i]).solved);
    }
}

TEST_F(ShippedLevelsTest, TheTableIsTheImportOfTheSheet) {
    auto levels = Load<LevelConfigSO>("levels.config");
    ASSERT_TRUE(levels);
    // Opened in binary so that the line breaks reach the importer as they stand in the file. The
    // sheet's name comes from the table itself.
    std::ifstream in(engine().Service<AssetLoader>().ContentDirectory() / levels->csvFile, std::ios::binary);
    ASSERT_TRUE(in) << levels->csvFile;
    std::ostringstream sheet;
    sheet << in.rdbuf();
    // Uses the board limits from the shipped content, so a change to the layout is tested against
    // the levels as well.
    const auto imported = LevelSheetImport::Read(
        sheet.str(), BoardLayout::OfContent(engine().Service<AssetLoader>().ContentDirectory()).Limits());
    ASSERT_TRUE(imported.ok) << imported.Describe();
    EXPECT_EQ(imported.levels, levels->levelDatas) << "run level-import after editing the sheet";
}

}  // namespace
}  // namespace Emberlane
