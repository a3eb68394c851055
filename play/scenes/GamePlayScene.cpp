#include "play/scenes/GamePlayScene.h"

#include "platform/2d/Camera2D.h"
#include "platform/Engine.h"

namespace Emberlane {

void GamePlayScene::Register(Zorvik::Platform::Engine& engine) {
    engine.Scenes().Register(kName, kBuildIndex, [](Zorvik::Platform::Engine& e) {
        e.CreateObject("Main Camera").AddComponent<Zorvik::Platform::Camera2D>();
    });
}

}  // namespace Emberlane
