#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The game's composition root: every layer's asset types, templates, scenes
// and boot slots on an engine, with the game's boot driver in the boot scene,
// then the game's persistent objects.
class GameComposition {
public:
    static void Install(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
