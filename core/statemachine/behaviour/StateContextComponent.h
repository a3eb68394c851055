#pragma once

#include <string>

#include "core/statemachine/behaviour/StateMachineComponentBase.h"
#include "platform/object/Object.h"

namespace Zorvik::Utilities::StateMachine::Behaviour {

// The data a machine's states share, on the machine's own object. When
// created it finds the machine on its object, then runs OnAwake.
class StateContextComponent : public Platform::Component {
public:
    Platform::Handle<StateMachineComponentBase> StateMachine;

    // Forwards to the machine; nothing without one.
    void ChangeState(const std::string& id);

protected:
    void Awake() override;
    virtual void OnAwake() = 0;
};

}  // namespace Zorvik::Utilities::StateMachine::Behaviour
