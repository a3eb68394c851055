/*
 * Installs the core, then the services, and last registers the game play scene, all on the same
 * engine.
 */
#include "app/emberlane/GameComposition.h"

#include "core/CoreInstaller.h"
#include "services/ServicesInstaller.h"
#include "play/scenes/GamePlayScene.h"

namespace Zorvik::Emberlane {

void GameComposition::Install(Platform::Engine& engine) {
    CoreInstaller::Install(engine);
    ServicesInstaller::Install(engine);
    ::Emberlane::GamePlayScene::Register(engine);
}

}  // namespace Zorvik::Emberlane
