#pragma once

#include "core/boot/BootScene.h"
#include "platform/EngineFwd.h"

namespace Emberlane {

// Registers what level play brings: the level scene, and the game's boot
// driver for the boot scene.
class PlayInstaller {
public:
    static void Install(Zorvik::Platform::Engine& engine);
    static Zorvik::Demo::BootScene::DriverFactory BootDriver();
};

}  // namespace Emberlane
