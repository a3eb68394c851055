/*
 * Shows the ordinary lobby interface on entry, then polls the building context every frame and
 * gives way to "Building" once there is work there.
 */
#include "lobby/states/LobbyNormalState.h"

#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void LobbyNormalState::OnEnter() {
    P::Log::Info("Welcome to LobbyNormal");
    if (auto* context = Context.Get()) {
        context->ShowAllUI();
        context->HideBuildingUI();
    }
}

void LobbyNormalState::OnUpdate() {
    auto* context = Context.Get();
    // A part to complete is enough without bricks; bricks count only while the building is
    // incomplete.
    if (context && ((context->HasBricks() && !context->IsBuildingComplete()) || context->PartToComplete()))
        if (auto* machine = StateMachine.Get()) machine->ChangeState(LobbyStateMachineKeys::BUILDING);
}

void LobbyNormalState::OnExit() { P::Log::Info("Exiting LobbyNormal state"); }

}  // namespace Emberlane
