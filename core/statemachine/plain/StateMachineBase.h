#pragma once

#include <memory>

#include "core/statemachine/plain/StateBase.h"

namespace Zorvik::Utilities::StateMachine {

template <class T>
class StateMachineBase {
public:
    virtual ~StateMachineBase() = default;
    virtual void Update(float dt) = 0;
    // The one shared empty state for T.
    static const std::shared_ptr<EmptyState<T>>& Empty() {
        static const auto empty = std::make_shared<EmptyState<T>>();
        return empty;
    }
};

}  // namespace Zorvik::Utilities::StateMachine
