#include "play/PlayInstaller.h"

#include "platform/cloud/CloudStoreService.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "play/boot/Boot.h"
#include "play/boot/TryLevel.h"
#include "play/level/LevelTypes.h"
#include "play/level/PreloadManager.h"
#include "play/player/LevelProgress.h"
#include "play/player/UserDataHandler.h"
#include "play/scenes/GamePlayScene.h"

namespace Emberlane {

void PlayInstaller::Install(Zorvik::Platform::Engine& engine) {
    LevelTypes::Register(engine);
    GamePlayScene::Register(engine);
    PreloadManager::Register(engine);
    // Before the first synchronisation of the boot, which merges the counter too.
    LevelProgress::RegisterMerge(engine.Service<Zorvik::Platform::CloudStoreService>().Store());
    engine.Templates().Register(UserDataHandler::kTemplateKey,
                                [](Zorvik::Platform::GameObject& root) { root.AddComponent<UserDataHandler>(); });
}

void PlayInstaller::MakePersistentObjects(Zorvik::Platform::Engine& engine) {
    // The level and meal tables load while the boot runs, before any level needs them.
    engine.Instantiate(PreloadManager::kTemplateKey);
    // The saved player data: current handler from the start; its playable
    // index is drawn once the level table is in.
    engine.Instantiate(UserDataHandler::kTemplateKey);
    TryLevel::Register(engine);
}

Zorvik::Demo::BootScene::DriverFactory PlayInstaller::BootDriver() {
    return [](Zorvik::Platform::GameObject& go) -> Zorvik::Demo::Boot& { return go.AddComponent<Boot>(); };
}

}  // namespace Emberlane
