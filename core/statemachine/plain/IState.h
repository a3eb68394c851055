#pragma once

#include <memory>
#include <type_traits>

#include "core/statemachine/plain/StateContextBase.h"

namespace Zorvik::Utilities::StateMachine {

// A state of a plain machine, driven by its owner's update. The context is
// shared with the owner.
template <class T>
class IState {
    static_assert(std::is_base_of_v<StateContextBase, T>);

public:
    virtual ~IState() = default;
    virtual void Enter(std::shared_ptr<T> context) = 0;
    virtual void Update(float dt) = 0;
    virtual void Exit() = 0;
};

}  // namespace Zorvik::Utilities::StateMachine
