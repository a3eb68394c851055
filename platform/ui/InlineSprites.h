#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/2d/Sprite.h"
#include "platform/EngineService.h"

namespace Zorvik::Platform {

// Sprites that texts may show inline with <sprite name="coin">, by name.
// Made with engine.Service<InlineSprites>().
class InlineSprites : public EngineService {
public:
    explicit InlineSprites(Engine&) {}

    // Replaces a sprite of the same name; a null sprite removes the name.
    void Register(std::string name, std::shared_ptr<Sprite> sprite);
    void Unregister(std::string_view name);
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    // Changes with every registration, so parsed texts know to look again.
    unsigned Version() const { return version_; }

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    unsigned version_ = 0;
};

}  // namespace Zorvik::Platform
