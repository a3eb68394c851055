#include "lobby/scenes/LobbyScene.h"

#include "platform/2d/Camera2D.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

void LobbyScene::Register(Zorvik::Platform::Engine& engine) {
    engine.Scenes().Register(kName, kBuildIndex, [](Zorvik::Platform::Engine& e) {
        e.CreateObject("Main Camera").AddComponent<Zorvik::Platform::Camera2D>();
        e.Instantiate("ShowRewardPopup");
    });
}

}  // namespace Emberlane
