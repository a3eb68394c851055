/*
 * Registers the ZKitConfig asset type ahead of the boot scene, whose driver asks the asset loader
 * for its config by that type.
 */
#include "core/CoreInstaller.h"

#include "core/sdk/ZKitConfig.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"

namespace Zorvik {

void CoreInstaller::Install(Platform::Engine& engine, Demo::BootScene::DriverFactory makeDriver) {
    engine.Service<Platform::AssetLoader>().Types().Register<ZKitConfig>("ZKitConfig");
    Demo::BootScene::Register(engine, std::move(makeDriver));
}

}  // namespace Zorvik
