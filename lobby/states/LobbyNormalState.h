#pragma once

#include <string>

#include "lobby/states/LobbyStateMachine.h"
#include "lobby/states/LobbyStateMachineKeys.h"

namespace Emberlane {

// The lobby's usual look: every toggled widget shown, the building panel
// hidden; any frame with bricks held and a part to build, or with a full
// part still to complete, goes to "Building".
class LobbyNormalState final : public LobbyState {
public:
    std::string ID() const override { return LobbyStateMachineKeys::NORMAL; }
    void OnUpdate() override;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Emberlane
