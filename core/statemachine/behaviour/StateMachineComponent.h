#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/statemachine/behaviour/StateComponent.h"
#include "core/statemachine/behaviour/StateMachineComponentBase.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace Zorvik::Utilities::StateMachine::Behaviour {

// The machine over the context T. On its first frame it takes the T on its
// own object (and binds it to this machine when it found none), registers every StateComponent<T> on its object and below
// (inactive ones included, depth first; a later state of the same ID
// replaces an earlier one), binds each, and enters the first one marked
// default; none marked leaves it waiting for a ChangeState.
//
// Every frame, unless manualUpdate is set, the current state's OnUpdate
// runs; ManualUpdate runs it when manualUpdate is set. Every fixed step of
// the engine the current state's OnFixedUpdate runs, manualUpdate set or
// not. A change asked for
// while a change is running (from an OnExit or OnEnter) runs right after
// it, in the order asked: every state entered is exited before the next is
// entered, and none is exited twice.
template <class T>
class StateMachineComponent : public StateMachineComponentBase {
public:
    bool manualUpdate = false;

    StateMachineComponent() { UseFixedUpdate(); }

    void ChangeState(const std::string& id) override {
        pending_.push_back(id);
        if (changing_) return;
        changing_ = true;
        while (!pending_.empty()) {
            const std::string next = pending_.front();
            pending_.pop_front();
            ChangeNow(next);
        }
        changing_ = false;
    }
    std::string GetCurrentState() const override {
        auto* state = currentState.Get();
        return state ? state->ID() : std::string();
    }
    void ManualUpdate() {
        if (!manualUpdate) return;
        if (auto* state = currentState.Get()) state->OnUpdate();
    }
    T* ContextOf() const { return context.Get(); }

protected:
    void Start() override { OnStart(); }
    void FixedUpdate() override {
        if (auto* state = currentState.Get()) state->OnFixedUpdate();
    }
    void Update() override {
        if (manualUpdate) return;
        if (auto* state = currentState.Get()) state->OnUpdate();
    }
    virtual void OnStart() {
        context = GetComponent<T>();
        if (auto* ctx = context.Get(); ctx && !ctx->StateMachine) ctx->StateMachine = this;
        StateComponent<T>* first = nullptr;
        for (auto* state : gameObject().template GetComponentsInChildren<StateComponent<T>>(true)) {
            state->Bind();
            state->StateMachine = this;  // the machine that registers it
            _states[state->ID()] = state;
            if (!first && state->isDefault) first = state;
        }
        if (first) ChangeState(first->ID());
    }

    Platform::Handle<T> context;
    std::map<std::string, Platform::Handle<StateComponent<T>>> _states;
    Platform::Handle<StateComponent<T>> currentState;

private:
    void ChangeNow(const std::string& id) {
        if (auto* state = currentState.Get()) {
            currentState.Reset();
            state->OnExit();
        }
        currentState.Reset();
        auto found = _states.find(id);
        if (found == _states.end() || !found->second) {
            Platform::Log::Error("State with " + id + " is not existed");
            return;
        }
        currentState = found->second;
        found->second->OnEnter();
    }

    std::deque<std::string> pending_;
    bool changing_ = false;
};

}  // namespace Zorvik::Utilities::StateMachine::Behaviour
