#pragma once

#include <string>

#include "platform/object/Component.h"

namespace Zorvik::Utilities::StateMachine::Behaviour {

// A machine of keyed state components: what states and contexts ask of it.
class StateMachineComponentBase : public Platform::Component {
public:
    // Exits the current state and enters the one registered under `id`; an
    // unknown id logs an error and leaves no state current.
    virtual void ChangeState(const std::string& id) = 0;
    // The current state's key; empty when no state is current.
    virtual std::string GetCurrentState() const = 0;
};

}  // namespace Zorvik::Utilities::StateMachine::Behaviour
