// The saved level counter: the input is the cloud store's device copy; the
// counter is read through the game's save handler and held to the level
// table, for tables of several sizes.
#include <climits>

#include "core/save/CloudSaveHandler.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"
#include "play/player/LevelProgress.h"

using namespace Zorvik;
using Emberlane::LevelProgress;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzGame game("level_counter");
    game.ClearFolder();
    game.Write("device.json", Fuzzing::Text(data, size));
    auto& cloud = game.engine().Service<Platform::CloudStoreService>();
    cloud.Install(std::make_unique<Platform::LocalCloudStore>(game.engine(), game.Folder() / "device.json", std::nullopt));
    SaveHandlers::CloudSaveHandler handler;
    const int stored = handler.Load(LevelProgress::kCounterKey, 0);
    for (const int levels : {0, 1, 14, 42, 10000, INT_MAX}) {
        const int counter = LevelProgress::ClampCounter(stored, levels);
        Fuzzing::Check(counter >= 0 && counter <= levels, "the counter stays within the table");
        const int playable = LevelProgress::PlayableIndex(stored, levels);
        Fuzzing::Check(levels == 0 ? playable == 0 : playable >= 0 && playable < levels, "a playable level is drawn");
        const int next = LevelProgress::NextCounter(stored, levels);
        Fuzzing::Check(next >= counter && next <= levels, "the counter advances within the table");
    }
    // Let go of the file before the next input clears the folder.
    cloud.Install(std::make_unique<Platform::LocalCloudStore>(game.engine(), std::nullopt, std::nullopt));
    return 0;
}
