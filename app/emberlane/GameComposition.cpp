#include "app/emberlane/GameComposition.h"

#include "core/CoreInstaller.h"
#include "play/scenes/GamePlayScene.h"

namespace Zorvik::Emberlane {

void GameComposition::Install(Platform::Engine& engine) {
    CoreInstaller::Install(engine);
    ::Emberlane::GamePlayScene::Register(engine);
}

}  // namespace Zorvik::Emberlane
