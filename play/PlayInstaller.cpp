#include "play/PlayInstaller.h"

#include "play/boot/Boot.h"
#include "play/level/LevelTypes.h"
#include "play/scenes/GamePlayScene.h"

namespace Emberlane {

void PlayInstaller::Install(Zorvik::Platform::Engine& engine) {
    LevelTypes::Register(engine);
    GamePlayScene::Register(engine);
}

Zorvik::Demo::BootScene::DriverFactory PlayInstaller::BootDriver() {
    return [](Zorvik::Platform::GameObject& go) -> Zorvik::Demo::Boot& { return go.AddComponent<Boot>(); };
}

}  // namespace Emberlane
