/*
 * Binds the button on its own object to loading the lobby, which happens only if no other exit has
 * claimed the scene.
 */
#include "play/outcome/QuitToLobbyBtn.h"

#include "core/sdk/GameConstants.h"
#include "platform/object/GameObject.h"
#include "play/outcome/SceneExit.h"

namespace Emberlane {

void QuitToLobbyBtn::Awake() { BindClick(*this, GetComponent<Zorvik::Platform::Button>(), [this] { QuitToLobby(); }); }

void QuitToLobbyBtn::QuitToLobby() {
    if (SceneExit::Of(engine()).TryClaim()) SceneExit::Of(engine()).Load(GameConstants::LOBBY_SCENE);
}

}  // namespace Emberlane
