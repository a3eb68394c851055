#pragma once

#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

class Engine;
class GameObject;
class Transform;
class World;

// Behaviour attached to a scene object. The engine calls the moments below;
// override the ones you need.
//
// Moments and their rules:
// - Awake: once, when the component exists on an object that is active in the
//   hierarchy; for an inactive object, when it first becomes active. Runs even
//   if the component itself is disabled. Inside a build (a template or a scene
//   being built) every Awake waits for the build to end, then runs in creation
//   order.
// - OnEnable: after Awake, and each time the component becomes active and
//   enabled (its own flag and its object's active state).
// - Start: once, before the first Update, in the update pass of the frame. A
//   component made during a frame gets its Start and first Update on the next
//   frame.
// - FixedUpdate: only for components that called UseFixedUpdate (in their
//   constructor); once per fixed step of the engine (zero or more a frame,
//   before the Update pass; see Engine), while active and enabled and once
//   Start has run, in the order they took it. So its first call comes on the
//   frame after the first Update.
// - Update, LateUpdate, OnEndOfFrame: every frame while active and enabled, in
//   creation order, in that phase of the frame.
// - OnDisable: when it stops being active and enabled, and before OnDestroy.
//   Routines hosted by the component stop here.
// - OnDestroy: once, when destroyed, only if Awake ran. Subscriptions bound to
//   the component are disposed after it, and its handles read empty.
// - After Destroy is called, an object (with its children) gets no more
//   FixedUpdate, Update, LateUpdate or OnEndOfFrame and its routines stop; its OnDisable and OnDestroy run in the destroy phase at the
//   end of the frame.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy was called on it (it goes at the end of the frame).
    bool IsDestroying() const { return destroying_; }

    // The owner's queries (see GameObject); include GameObject.h where used.
    template <class T, class Owner = GameObject>
    T* GetComponent() const {
        return static_cast<Owner*>(owner_)->template GetComponent<T>();
    }
    template <class T, class Owner = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<Owner*>(owner_)->template GetComponentInChildren<T>(includeInactive);
    }
    template <class T, class Owner = GameObject>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<Owner*>(owner_)->template GetComponentInParent<T>(includeInactive);
    }

    // Starts a routine hosted by this component: it runs to its first wait at
    // once and stops when the component is disabled or destroyed. Refused
    // (with a warning) while the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Subscriptions disposed when the component is destroyed.
    CompositeSubscription& Subscriptions() { return subscriptions_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Takes part in the engine's fixed steps: call it from the constructor of
    // a component that overrides FixedUpdate. The others cost the steps
    // nothing.
    void UseFixedUpdate();

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    std::size_t slot_ = 0;  // index in the world's update list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    bool fixedUpdate_ = false;  // UseFixedUpdate was called
    CompositeSubscription subscriptions_;
};

}  // namespace Zorvik::Platform
