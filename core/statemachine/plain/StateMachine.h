#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/statemachine/plain/StateMachineBase.h"

namespace Zorvik::Utilities::StateMachine {

// A machine of states by key. Change to a key it does not hold does nothing;
// a change to the current key exits and enters it again.
template <class Key, class T>
class StateMachine final : public StateMachineBase<T> {
public:
    using States = std::map<Key, std::shared_ptr<IState<T>>>;

    explicit StateMachine(States states) : states_(std::move(states)) {}

    void Change(const Key& name, std::shared_ptr<T> context) {
        auto found = states_.find(name);
        if (found == states_.end() || !found->second) return;
        if (current_) current_->Exit();
        current_ = found->second;
        currentName_ = name;
        current_->Enter(std::move(context));
    }
    void Update(float dt) override {
        if (current_) current_->Update(dt);
    }
    // The key of the current state; none before the first change.
    const std::optional<Key>& CurrentState() const { return currentName_; }

private:
    States states_;
    std::shared_ptr<IState<T>> current_;
    std::optional<Key> currentName_;
};

}  // namespace Zorvik::Utilities::StateMachine
