#pragma once

#include <map>
#include <memory>

#include "platform/2d/Sprite.h"
#include "platform/Engine.h"

namespace Emberlane {

// Numbers drawn in the world as text pictures, one shared sprite per value.
class TextSprites final : public Zorvik::Platform::EngineService {
public:
    explicit TextSprites(Zorvik::Platform::Engine&) {}
    // Named "number.N".
    static std::shared_ptr<Zorvik::Platform::Sprite> Number(Zorvik::Platform::Engine& engine, int value);

private:
    std::map<int, std::shared_ptr<Zorvik::Platform::Sprite>> numbers_;
};

}  // namespace Emberlane
