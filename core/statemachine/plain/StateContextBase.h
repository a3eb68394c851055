#pragma once

namespace Zorvik::Utilities::StateMachine {

// Base of every context type of the plain machines.
class StateContextBase {
public:
    virtual ~StateContextBase() = default;
};

}  // namespace Zorvik::Utilities::StateMachine
