#pragma once

#include <memory>
#include <vector>

#include "core/statemachine/plain/StateMachineBase.h"

namespace Zorvik::Utilities::StateMachine {

// States on a stack, top last. Update walks from the top down and stops
// after the first state that blocks; the states below it are held still.
template <class T>
class StateStack final : public StateMachineBase<T> {
public:
    using State = std::shared_ptr<IStateStackState<T>>;

    // The same state may be pushed more than once.
    void Push(State state, std::shared_ptr<T> context) {
        if (!state) return;
        states_.push_back(state);
        state->Enter(std::move(context));
    }
    // The removed top state, exited; none on an empty stack.
    State Pop() {
        if (states_.empty()) return nullptr;
        State top = states_.back();
        states_.pop_back();
        top->Exit();
        return top;
    }
    State Top() const { return states_.empty() ? nullptr : states_.back(); }
    void PopAll() {
        while (!states_.empty()) Pop();
    }
    void Update(float dt) override {
        // A copy: a state may push or pop while it updates.
        const std::vector<State> walk = states_;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            (*it)->Update(dt);
            if ((*it)->IsBlock()) break;
        }
    }
    std::size_t Count() const { return states_.size(); }

private:
    std::vector<State> states_;
};

}  // namespace Zorvik::Utilities::StateMachine
