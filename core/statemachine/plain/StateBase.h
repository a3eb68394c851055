#pragma once

#include <memory>

#include "core/statemachine/plain/IState.h"

namespace Zorvik::Utilities::StateMachine {

// Keeps the context on Enter and hands each moment to its own hook.
template <class T>
class StateBase : public IState<T> {
public:
    void Enter(std::shared_ptr<T> ctx) override {
        context = std::move(ctx);
        OnEnter();
    }
    void Update(float dt) override { OnUpdate(dt); }
    void Exit() override { OnExit(); }

    std::shared_ptr<T> context;

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate(float dt) = 0;
};

// A state of a StateStack: IsBlock holds the states below it still.
template <class T>
class IStateStackState : public StateBase<T> {
public:
    virtual bool IsBlock() const = 0;
};

// The state that does nothing.
template <class T>
class EmptyState final : public IState<T> {
public:
    void Enter(std::shared_ptr<T>) override {}
    void Update(float) override {}
    void Exit() override {}
};

}  // namespace Zorvik::Utilities::StateMachine
