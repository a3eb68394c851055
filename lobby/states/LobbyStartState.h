#pragma once

#include <string>

#include "lobby/states/LobbyStateMachine.h"
#include "lobby/states/LobbyStateMachineKeys.h"
#include "platform/routine/Routine.h"

namespace Emberlane {

// Waits, from its entry and then every frame, until the building progress
// is read, then picks "Building" when bricks are held and the last building
// is not finished, else "Normal". Without a building manager (none in the
// scene, or one whose configuration is missing) it logs an error and picks
// "Normal": the lobby is never left in "Start". The wait runs on the state,
// or on the machine while the state's object is inactive.
class LobbyStartState final : public LobbyState {
public:
    std::string ID() const override { return LobbyStateMachineKeys::START; }
    void OnUpdate() override {}
    void OnEnter() override;
    void OnExit() override;

private:
    Zorvik::Platform::Routine WaitForBuildings();
    Zorvik::Platform::Component* Host();

    Zorvik::Platform::RoutineHandle waiting_;
};

}  // namespace Emberlane
