// Time to prove every shipped level winnable, and to solve each on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/level/LevelSheetImport.h"
#include "play/level/LevelSolver.h"

namespace {

using namespace Emberlane;

const std::vector<LevelData>& ShippedLevels() {
    static const std::vector<LevelData> levels = [] {
        std::ifstream in(std::filesystem::path(EMBERLANE_CONTENT_DIR) / "levels" / "LevelSheet.csv", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return LevelSheetImport::Read(text.str()).levels;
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
    if (index >= ShippedLevels().size()) {
        state.SkipWithError("no such level");
        return;
    }
    std::size_t states = 0;
    for (auto _ : state) states = solver.Solve(ShippedLevels()[index]).states;
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveShippedLevel)->DenseRange(0, 41, 1)->Unit(benchmark::kMillisecond);

void BM_ImportSheet(benchmark::State& state) {
    std::ifstream in(std::filesystem::path(EMBERLANE_CONTENT_DIR) / "levels" / "LevelSheet.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string sheet = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(LevelSheetImport::Read(sheet));
}
BENCHMARK(BM_ImportSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
