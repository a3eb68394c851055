#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The whole game on an engine: every layer's asset types, templates, scenes
// and boot slots, with the game's boot driver in the boot scene.
class GameComposition {
public:
    static void Install(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
