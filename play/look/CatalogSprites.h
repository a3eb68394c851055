#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/Engine.h"

namespace Emberlane {

// Sprites of the catalog made on the spot for templates built in code, one
// shared sprite per key and engine; the sprite is named by its key.
class CatalogSprites final : public Zorvik::Platform::EngineService {
public:
    explicit CatalogSprites(Zorvik::Platform::Engine& engine) : engine_(engine) {}
    // Null, logged once, for a key that is not a sprite of the catalog.
    std::shared_ptr<Zorvik::Platform::Sprite> Get(const std::string& key);
    static std::shared_ptr<Zorvik::Platform::Sprite> Of(Zorvik::Platform::Engine& engine, const std::string& key) {
        return engine.Service<CatalogSprites>().Get(key);
    }

private:
    Zorvik::Platform::Engine& engine_;
    std::map<std::string, std::shared_ptr<Zorvik::Platform::Sprite>, std::less<>> made_;
};

}  // namespace Emberlane
