/*
 * Loads the tutorial table through a per-engine service and looks entries up by level index. Of
 * hands out the service's table, and GetCurrentTut passes the player's current level index to
 * GetTut. A failed load leaves the table empty, so lookups then find nothing and the game goes on
 * without tutorials.
 */
#include "play/tutorial/TutorialConfigSO.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/JsonValues.h"
#include "platform/base/Log.h"
#include "play/player/UserDataHandler.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

// Owns the table, so the reference returned by Of is good only as long as this service lives.
class TutorialConfigStore final : public P::EngineService {
public:
    explicit TutorialConfigStore(P::Engine& engine) {
        auto& loader = engine.Service<P::AssetLoader>();
        const P::CatalogEntry* entry = loader.Catalog().Find(TutorialConfigSO::kCatalogKey);
        // A missing catalog entry is only a warning, while a listed file that fails to read is an
        // error; both leave `config` empty.
        if (!entry) {
            P::Log::Warning(std::string("No \"") + TutorialConfigSO::kCatalogKey + "\" in the catalog; no tutorials");
            return;
        }
        P::AssetReader::Json json;
        std::string error;
        const auto file = loader.ContentDirectory() / entry->file;
        if (!P::JsonValues::ReadFile(file, json, error)) {
            P::Log::Error("Tutorials " + file.string() + ": " + error);
            return;
        }
        P::DataAssetRegistry types;
        P::AssetReadState state;
        config.Read(P::AssetReader(json, types, state, TutorialConfigSO::kCatalogKey, entry->file));
    }
    TutorialConfigSO config;
};

}  // namespace

// Returns a copy, so the caller may keep it apart from the table. When two entries share a level
// index, the earlier one hides the later.
std::optional<TutorialData> TutorialConfigSO::GetTut(int levelIndex) const {
    for (const auto& t : Tut)
        if (t.LevelIndex == levelIndex) return t;
    return std::nullopt;
}

std::optional<TutorialData> TutorialConfigSO::GetCurrentTut() const {
    return GetTut(UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(false));
}

const TutorialConfigSO& TutorialConfigSO::Of(P::Engine& engine) { return engine.Service<TutorialConfigStore>().config; }

}  // namespace Emberlane
