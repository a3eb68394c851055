#pragma once

#include "core/boot/BootScene.h"
#include "platform/EngineFwd.h"

namespace Emberlane {

// Registers what level play brings: its asset types, the level scene, the
// templates of its persistent objects, and the game's boot driver for the
// boot scene. Registering makes no object.
class PlayInstaller {
public:
    static void Install(Zorvik::Platform::Engine& engine);
    // The level table holder and the player data handler, made once at the
    // start of the run after every layer is installed.
    static void MakePersistentObjects(Zorvik::Platform::Engine& engine);
    static Zorvik::Demo::BootScene::DriverFactory BootDriver();
};

}  // namespace Emberlane
