/*
 * Fills a LevelLook from the JSON file its catalog entry names and keeps one per engine in a
 * private service. Load starts from the defaults in the struct and returns them unchanged when the
 * entry is missing or the file can't be read.
 */
#include "play/look/LevelLook.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/JsonValues.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

// Loads in its constructor, so the file is read when the service is made; later edits to the file
// don't show in a running engine.
class LevelLookStore final : public P::EngineService {
public:
    explicit LevelLookStore(P::Engine& engine) {
        auto& loader = engine.Service<P::AssetLoader>();
        look = LevelLook::Load(loader.Catalog(), loader.ContentDirectory());
    }
    LevelLook look;
};

}  // namespace

// Each key is spelled like its field. A new field needs its line here too, or the file can't set
// it.
void LevelLook::Read(const P::AssetReader& in) {
    in.Read("cameraSize", cameraSize);
    in.Read("background", background);
    in.Read("cellSize", cellSize);
    in.Read("boardCentreY", boardCentreY);
    in.Read("slotSpacing", slotSpacing);
    in.Read("slotY", slotY);
    in.Read("grillY", grillY);
    in.Read("slotCollider", slotCollider);
    in.Read("plateY", plateY);
    in.Read("pieceCollider", pieceCollider);
    in.Read("platePieceScale", platePieceScale);
    in.Read("dishPosition", dishPosition);
    in.Read("dishSlotSpacing", dishSlotSpacing);
}

LevelLook LevelLook::Load(const P::AssetCatalog& catalog, const std::filesystem::path& contentDirectory) {
    LevelLook look;
    const P::CatalogEntry* entry = catalog.Find(kCatalogKey);
    if (!entry) {
        P::Log::Warning(std::string("No \"") + kCatalogKey + "\" in the catalog; level look defaults");
        return look;
    }
    P::AssetReader::Json json;
    std::string error;
    const auto file = contentDirectory / entry->file;
    if (!P::JsonValues::ReadFile(file, json, error)) {
        P::Log::Error("Level look " + file.string() + ": " + error);
        return look;
    }
    // An empty registry is enough, because Read takes plain numbers, vectors and a colour and no
    // typed assets.
    P::DataAssetRegistry types;
    P::AssetReadState state;
    look.Read(P::AssetReader(json, types, state, kCatalogKey, entry->file));
    return look;
}

LevelLook LevelLook::Load(const std::filesystem::path& contentDirectory) {
    return Load(P::AssetCatalog::FromFile(contentDirectory / P::AssetCatalog::kFileName), contentDirectory);
}

// The reference points into the engine's service, so it must not outlive the engine.
const LevelLook& LevelLook::Of(P::Engine& engine) { return engine.Service<LevelLookStore>().look; }

}  // namespace Emberlane
