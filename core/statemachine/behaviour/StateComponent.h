#pragma once

#include <string>

#include "core/statemachine/behaviour/StateMachineComponentBase.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/World.h"

namespace Zorvik::Utilities::StateMachine::Behaviour {

// One state of a machine over the context T. It finds its machine and its
// context on its own object, else on its nearest ancestor (inactive ones
// included), else the first active one in the loaded scenes; then it runs
// OnAwake. That happens when it is created, or when the machine registers it
// on its first frame if its object has not been active yet: a state whose
// object starts inactive is bound, and awake, before it is ever entered.
template <class T>
class StateComponent : public Platform::Component {
public:
    // Marks the state entered first (the first marked one in hierarchy order).
    bool isDefault = false;
    Platform::Handle<StateMachineComponentBase> StateMachine;
    Platform::Handle<T> Context;

    virtual std::string ID() const = 0;
    virtual void OnUpdate() = 0;
    // Every fixed step of the engine while current.
    virtual void OnFixedUpdate() {}
    virtual void OnAwake() {}
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    // Finds the references and runs OnAwake, once.
    void Bind() {
        if (bound_) return;
        bound_ = true;
        StateMachine = Find<StateMachineComponentBase>();
        Context = Find<T>();
        OnAwake();
    }

protected:
    void Awake() override { Bind(); }

private:
    template <class C>
    C* Find() const {
        if (auto* near = gameObject().template GetComponentInParent<C>(true)) return near;
        return gameObject().GetWorld().template FindFirstActive<C>();
    }

    bool bound_ = false;
};

}  // namespace Zorvik::Utilities::StateMachine::Behaviour
