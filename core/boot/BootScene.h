#pragma once

#include <functional>

#include "core/boot/Boot.h"
#include "platform/EngineFwd.h"

namespace Zorvik::Demo {

// The boot scene, at build index 0: the boot driver and the loading screen.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    // Makes the boot driver on its object; the game passes its own driver.
    using DriverFactory = std::function<Boot&(Platform::GameObject&)>;

    static void Register(Platform::Engine& engine, DriverFactory makeDriver = {});
    static void Build(Platform::Engine& engine, const DriverFactory& makeDriver);
};

}  // namespace Zorvik::Demo
