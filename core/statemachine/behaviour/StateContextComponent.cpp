/*
 * Ties a context to the machine beside it; a handle left empty here can still be filled by
 * StateMachineComponent when it starts, and until then change requests are dropped.
 */
#include "core/statemachine/behaviour/StateContextComponent.h"

#include "platform/object/GameObject.h"

namespace Zorvik::Utilities::StateMachine::Behaviour {

void StateContextComponent::ChangeState(const std::string& id) {
    if (auto* machine = StateMachine.Get()) machine->ChangeState(id);
}

void StateContextComponent::Awake() {
    StateMachine = GetComponent<StateMachineComponentBase>();
    OnAwake();
}

}  // namespace Zorvik::Utilities::StateMachine::Behaviour
