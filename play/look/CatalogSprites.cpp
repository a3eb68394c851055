/*
 * Makes a catalog sprite at the first request for its key and hands out the same shared sprite
 * afterwards. The map keeps a reference to each one, so sprites live at least as long as this
 * service.
 */
#include "play/look/CatalogSprites.h"

#include "platform/assets/AssetLoader.h"
#include "platform/assets/CatalogSprite.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

std::shared_ptr<P::Sprite> CatalogSprites::Get(const std::string& key) {
    if (auto it = made_.find(key); it != made_.end()) return it->second;
    auto& loader = engine_.Service<P::AssetLoader>();
    std::shared_ptr<P::Sprite> sprite;
    const P::CatalogEntry* entry = loader.Catalog().Find(key);
    if (!entry || entry->kind != P::CatalogEntry::Kind::Sprite) {
        P::Log::Error("Sprite \"" + key + "\" is not in the catalog");
    } else {
        std::string error;
        sprite = P::MakeCatalogSprite(*entry, loader.ContentDirectory(), error);
        if (!sprite) P::Log::Error("Sprite \"" + key + "\": " + error);
    }
    // A failure is stored as null too, so a bad key is neither looked up nor logged a second time.
    made_.emplace(key, sprite);
    return sprite;
}

}  // namespace Emberlane
