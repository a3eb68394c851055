#pragma once

#include "core/statemachine/behaviour/StateComponent.h"
#include "core/statemachine/behaviour/StateMachineComponent.h"
#include "lobby/states/LobbyContext.h"

namespace Emberlane {

// The lobby's state machine over its context; its states sit below it.
class LobbyStateMachine final : public Zorvik::Utilities::StateMachine::Behaviour::StateMachineComponent<LobbyContext> {
};

using LobbyState = Zorvik::Utilities::StateMachine::Behaviour::StateComponent<LobbyContext>;

}  // namespace Emberlane
