/*
 * Holds the lobby in its first state with a per-frame routine until the building progress is
 * ready, then chooses the next state. Entry, exit and the routine share one handle, which lets an
 * early exit cancel the wait.
 */
#include "lobby/states/LobbyStartState.h"

#include "lobby/buildings/BuildingManager.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void LobbyStartState::OnEnter() {
    P::Log::Info("Welcome to LobbyStart");
    if (auto* host = Host()) waiting_ = host->StartRoutine(WaitForBuildings());
}

void LobbyStartState::OnExit() {
    if (!waiting_.IsRunning()) return;
    if (auto* host = Host()) host->StopRoutine(waiting_);
}

P::Component* LobbyStartState::Host() {
    if (IsActiveAndEnabled()) return this;
    return StateMachine.Get();
}

P::Routine LobbyStartState::WaitForBuildings() {
    while (true) {
        // Looked up anew on each pass, so no manager pointer is kept across the suspension below.
        auto* manager = BuildingManager::Instance();
        if (!manager || !manager->buildingConfig) {
            P::Log::Error("The lobby has no building progress to build on; it opens without buildings");
            break;
        }
        if (manager->HasInitialized()) break;
        co_await P::Wait::NextFrame();
    }
    auto* context = Context.Get();
    // The error path of the loop arrives here too, so the manager and its readiness are tested
    // again before bricks can lead to "Building".
    auto* manager = BuildingManager::Instance();
    const bool build = context && context->HasBricks() && manager && manager->HasInitialized() &&
                       !manager->IsLastBuildingCompleted();
    waiting_ = {};  // ending now: the exit must not stop it
    if (auto* machine = StateMachine.Get())
        machine->ChangeState(build ? LobbyStateMachineKeys::BUILDING : LobbyStateMachineKeys::NORMAL);
}

}  // namespace Emberlane
