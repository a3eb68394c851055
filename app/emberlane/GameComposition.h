#pragma once

namespace Zorvik::Platform {
class Engine;
}

namespace Zorvik::Emberlane {

// Registers every layer's asset types, templates, scenes and boot slots.
class GameComposition {
public:
    static void Install(Platform::Engine& engine);
};

}  // namespace Zorvik::Emberlane
