#pragma once

#include "core/boot/BootScene.h"
#include "platform/EngineFwd.h"

namespace Zorvik {

// Registers what the framework core brings to an engine: its data asset
// types and the boot scene at build index 0.
class CoreInstaller {
public:
    static void Install(Platform::Engine& engine, Demo::BootScene::DriverFactory makeDriver = {});
};

}  // namespace Zorvik
