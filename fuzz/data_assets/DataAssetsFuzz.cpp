// The data assets: the input is one asset file among the shipped content
// (its "$type" picks any registered class; references reach the shipped
// assets). It is loaded, used as the game and its tools use it (a level
// table through the checker and the solver), and released, which must
// leave nothing loaded.
#include <nlohmann/json.hpp>

#include "core/sdk/ZKitConfig.h"
#include "fuzz/support/FuzzEconomy.h"
#include "platform/base/JsonText.h"
#include "platform/assets/AssetLoader.h"
#include "play/level/LevelChecker.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/LevelSolver.h"
#include "play/level/LevelTypes.h"
#include "play/level/MealConfigSO.h"

using namespace Zorvik;
using Platform::AssetLoader;

namespace {

constexpr const char* kKey = "fuzz.asset";

// The shipped content copied to the scratch folder, with one more catalog
// entry for the input's file.
AssetLoader& Loader(Fuzzing::FuzzEconomy& economy) {
    auto& game = economy.game();
    std::filesystem::copy(AssetLoader::DefaultContentDirectory(), game.Folder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(game.Folder() / Platform::AssetCatalog::kFileName, std::ios::binary);
    auto catalog = nlohmann::ordered_json::parse(in);
    catalog["entries"][kKey] = {{"kind", "data"}, {"file", "fuzz.json"}};
    game.Write(Platform::AssetCatalog::kFileName, catalog.dump(2));
    auto& loader = economy.engine().Service<AssetLoader>();
    loader.Types().Register<ZKitConfig>("ZKitConfig");
    Emberlane::LevelTypes::Register(economy.engine());
    Fuzzing::Check(loader.SetContentDirectory(game.Folder()), "the content folder is taken");
    return loader;
}

void Use(const Platform::DataAsset& asset) {
    if (const auto* levels = dynamic_cast<const Emberlane::LevelConfigSO*>(&asset)) {
        const Emberlane::LevelChecker checker({1, 2, 3, 4, 5});
        const Emberlane::LevelSolver solver({.steps = 5'000, .bytes = std::size_t{1} << 20});
        for (std::size_t i = 0; i < levels->levelDatas.size() && i < 8; ++i) {
            const auto copy = levels->CopyOfLevel(static_cast<int>(i));
            copy.MealCount();
            checker.Check(copy);
            solver.Solve(copy);
        }
        levels->CheckIceFoodLevel();
        const auto text = levels->ToJson().dump();
        Fuzzing::Check(!Platform::JsonText::Parse<nlohmann::ordered_json>(text).is_discarded(),
                       "the level table writes JSON it can read");
    } else if (const auto* meals = dynamic_cast<const Emberlane::MealConfigSO*>(&asset)) {
        meals->GetID(0);
        meals->GetID(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzEconomy economy("data_assets");
    static AssetLoader& loader = Loader(economy);
    economy.game().Write("fuzz.json", Fuzzing::Text(data, size));
    auto op = loader.LoadAsset<Platform::DataAsset>(kKey);
    economy.game().Step();
    Fuzzing::Check(op->IsDone(), "a load completes on the next frame");
    if (op->Succeeded()) Use(*op->Result());
    loader.Release(op);
    Fuzzing::Check(loader.LoadedCount() == 0, "a released load leaves nothing loaded");
    return 0;
}
