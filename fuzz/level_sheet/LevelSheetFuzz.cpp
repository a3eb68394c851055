// The level sheet import with the checker and the solver, as level-import
// runs them: the input is the sheet. A table that is read must write JSON
// that reads back; the solver runs on a small budget and must keep to it.
#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzGame.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/JsonText.h"
#include "play/board/BoardLayout.h"
#include "play/level/LevelChecker.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/LevelSheetImport.h"
#include "play/level/LevelSolver.h"

using namespace Zorvik;
using namespace Emberlane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string sheet = Fuzzing::Text(data, size);
    static const BoardLimits board =
        BoardLayout::OfContent(Platform::AssetLoader::DefaultContentDirectory()).Limits();
    LevelConfigSO config;
    if (!config.LoadExcelData(sheet, board)) return 0;
    Fuzzing::Check(!config.levelDatas.empty(), "a table that is read holds a level");
    Fuzzing::Check(config.levelDatas.size() <= static_cast<std::size_t>(LevelSheetImport::kMaxLevel),
                   "the level number limit holds");
    config.CheckIceFoodLevel();
    const auto text = config.ToJson().dump();
    Fuzzing::Check(!Platform::JsonText::Parse<nlohmann::ordered_json>(text).is_discarded(),
                   "the level table writes JSON it can read");

    const LevelChecker checker({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const LevelSolver::Budget budget{.steps = 20'000, .bytes = std::size_t{4} << 20};
    const LevelSolver solver(budget);
    // The levels an input describes (others are new records): a few, to keep runs short.
    int solved = 0;
    for (const LevelData& level : config.levelDatas) {
        if (level == LevelData()) continue;
        checker.Check(level);
        const auto result = solver.Solve(level);
        Fuzzing::Check(result.steps <= budget.steps && result.peakBytes <= budget.bytes, "the solver keeps to its budget");
        Fuzzing::Check(!(result.solved && result.gaveUp), "a verdict is one of three");
        if (++solved == 8) break;
    }
    return 0;
}
