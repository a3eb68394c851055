// The asset catalog: read from the content folder, then every sprite entry
// made as the loader makes it.
#include "fuzz/support/FuzzGame.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/CatalogSprite.h"

using namespace Zorvik;
using Platform::AssetCatalog;
using Platform::CatalogEntry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and kept for all inputs, so each run writes its catalog over the last one's.
    static Fuzzing::FuzzGame game("asset_catalog");
    game.Write(AssetCatalog::kFileName, Fuzzing::Text(data, size));
    const auto catalog = AssetCatalog::FromFile(game.Folder() / AssetCatalog::kFileName);
    for (const CatalogEntry& entry : catalog.Entries()) {
        Fuzzing::Check(catalog.Find(entry.key) != nullptr, "every entry is found by its key");
        // Other kinds are only looked up, not made.
        if (entry.kind != CatalogEntry::Kind::Sprite) continue;
        std::string error;
        const auto sprite = Platform::MakeCatalogSprite(entry, game.Folder(), error);
        // A broken sprite entry is a valid outcome as long as error has text; a null sprite with
        // an empty error fails the check.
        Fuzzing::Check(sprite != nullptr || !error.empty(), "a sprite that is not made says why");
    }
    return 0;
}
