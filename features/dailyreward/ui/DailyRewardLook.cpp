/*
 * Loads the daily reward panel's look from the content catalog into an engine service, and Of
 * hands out that service's copy; a missing catalog entry or an unreadable file is logged and
 * leaves the panel with the struct's defaults.
 */
#include "features/dailyreward/ui/DailyRewardLook.h"

#include "platform/assets/AssetLoader.h"
#include "platform/assets/JsonValues.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

class DailyRewardLookStore final : public P::EngineService {
public:
    explicit DailyRewardLookStore(P::Engine& engine) {
        auto& loader = engine.Service<P::AssetLoader>();
        const P::CatalogEntry* entry = loader.Catalog().Find(DailyRewardLook::kCatalogKey);
        if (!entry) {
            P::Log::Warning(std::string("No \"") + DailyRewardLook::kCatalogKey + "\" in the catalog; panel defaults");
            // Leaving early is enough for the fallback: the look member already holds its default
            // icons before this constructor body runs.
            return;
        }
        P::AssetReader::Json json;
        std::string error;
        const auto file = loader.ContentDirectory() / entry->file;
        if (!P::JsonValues::ReadFile(file, json, error)) {
            P::Log::Error("Daily reward look " + file.string() + ": " + error);
            return;
        }
        P::DataAssetRegistry types;
        P::AssetReadState state;
        look.Read(P::AssetReader(json, types, state, DailyRewardLook::kCatalogKey, entry->file));
    }
    DailyRewardLook look;
};

}  // namespace

void DailyRewardLook::Read(const P::AssetReader& in) { in.Read("milestoneIcons", milestoneIcons); }

// The reference points into the store held by the engine, so callers must not keep it beyond that
// engine.
const DailyRewardLook& DailyRewardLook::Of(P::Engine& engine) { return engine.Service<DailyRewardLookStore>().look; }

}  // namespace Emberlane
