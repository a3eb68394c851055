// Time to prove every shipped level winnable, to solve each on its own, and
// to give up on a level no search settles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "play/board/BoardLayout.h"
#include "play/level/LevelSheetImport.h"
#include "play/level/LevelSolver.h"

namespace {

using namespace Emberlane;

// Limits come from the default content directory, so imports here are checked against the same
// board layout the content describes.
BoardLimits ShippedBoard() {
    return BoardLayout::OfContent(Zorvik::Platform::AssetLoader::DefaultContentDirectory()).Limits();
}

// The sheet is read and parsed on the first call and kept for the life of the process. Later calls
// return the same vector, so references into it stay valid.
const std::vector<LevelData>& ShippedLevels() {
    static const std::vector<LevelData> levels = [] {
        std::ifstream in(std::filesystem::path(EMBERLANE_CONTENT_DIR) / "levels" / "LevelSheet.csv", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return LevelSheetImport::Read(text.str(), ShippedBoard()).levels;
    }();
    return levels;
}

void BM_SolveAllShippedLevels(benchmark::State& state) {
    const LevelSolver solver;
    std::size_t states = 0;
    for (auto _ : state) {
        for (const LevelData& level : ShippedLevels()) {
            const auto result = solver.Solve(level);
            if (!result.solved) state.SkipWithError("a shipped level was not solved");
            // Adds up over all iterations and is divided by their number below: three passes of
            // 500 states give 1500 / 3 = 500 per run.
            states += result.states;
        }
    }
    state.counters["levels"] = static_cast<double>(ShippedLevels().size());
    state.counters["states/run"] = static_cast<double>(states) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

void BM_SolveShippedLevel(benchmark::State& state) {
    const LevelSolver solver;
    const auto index = static_cast<std::size_t>(state.range(0));
    // The registered range is fixed while the number of levels comes from the sheet, so an index
    // past the end is reported instead of read.
    if (index >= ShippedLevels().size()) {
        state.SkipWithError("no such level");
        return;
    }
    // Lives outside the loop so that the counters can describe the last solve.
    LevelSolver::Result result;
    for (auto _ : state) result = solver.Solve(ShippedLevels()[index]);
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["steps"] = static_cast<double>(result.steps);
    // Bytes are divided by 1 << 20, or 1048576: a peak of 3145728 bytes shows as 3.
    state.counters["peak MB"] = static_cast<double>(result.peakBytes) / (1 << 20);
}
// Both ends are included, which makes 42 separate runs, one for each level index from 0 to 41.
BENCHMARK(BM_SolveShippedLevel)->DenseRange(0, 41, 1)->Unit(benchmark::kMillisecond);

// A 12-line sheet of ten grills that no search settles: nine open grills
// with three free slots around a number lock that opens too late. The
// budget bounds its time and the states it keeps.
void BM_UndecidableLevel(benchmark::State& state) {
    // Grills 1 and 2 take two lines each, one per set, and the other eight take one, which makes
    // the 12 lines. The level-wide columns from SetLevel on are filled in on the first line alone.
    // The import happens before the loop and is not timed.
    const auto levels = LevelSheetImport::Read(
                            "Level,Type,Lock,Machine,Set,Meal1,Meal2,Meal3,,,,,SetLevel,Seconds,Shipper,Columns\n"
                            "1,Normal,0,1,1,2,7,5,,,,,1,60,FALSE,3\n"
                            "1,Normal,0,1,2,0,11,9,,,,,,,,\n"
                            "1,Normal,0,2,1,4,7,3,,,,,,,,\n"
                            "1,Normal,0,2,2,1,5,9,,,,,,,,\n"
                            "1,Normal,0,3,1,8,5,0,,,,,,,,\n"
                            "1,Normal,0,4,1,10,8,6,,,,,,,,\n"
                            "1,Normal,0,5,1,9,1,10,,,,,,,,\n"
                            "1,Normal,0,6,1,11,4,6,,,,,,,,\n"
                            "1,Normal,0,7,1,8,11,6,,,,,,,,\n"
                            "1,Normal,0,8,1,10,7,2,,,,,,,,\n"
                            "1,Normal,0,9,1,0,3,4,,,,,,,,\n"
                            "1,NumberUnlock,10,10,1,1,2,3,,,,,,,,\n",
                            ShippedBoard())
                            .levels;
    const LevelSolver solver;
    LevelSolver::Result result;
    for (auto _ : state) {
        // at() throws if the import produced no level, so a rejected sheet cannot pass as a
        // measurement.
        result = solver.Solve(levels.at(0));
        // Giving up is the expected result here. A level that gets decided would no longer measure
        // the cost of running out the budget, so it counts as an error.
        if (!result.gaveUp) state.SkipWithError("the level was decided");
    }
    state.counters["steps"] = static_cast<double>(result.steps);
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["peak MB"] = static_cast<double>(result.peakBytes) / (1 << 20);
}
// One iteration is enough, since a single solve already runs until the search budget is spent.
BENCHMARK(BM_UndecidableLevel)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ImportSheet(benchmark::State& state) {
    std::ifstream in(std::filesystem::path(EMBERLANE_CONTENT_DIR) / "levels" / "LevelSheet.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The text is held in memory before the loop, so disk access stays out of the import time.
    const std::string sheet = text.str();
    const BoardLimits board = ShippedBoard();
    for (auto _ : state) benchmark::DoNotOptimize(LevelSheetImport::Read(sheet, board));
}
BENCHMARK(BM_ImportSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
