#pragma once

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "core/utilities/TypeName.h"
#include "platform/object/Component.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Utilities {

namespace detail {
// The stored instance of each singleton type, kept with the engine.
class SingletonSlots final : public Platform::EngineService {
public:
    explicit SingletonSlots(Platform::Engine&) {}
    // References stay valid while the engine lives.
    Platform::Handle<Platform::Component>& Slot(std::type_index type) { return slots_[type]; }

private:
    std::unordered_map<std::type_index, Platform::Handle<Platform::Component>> slots_;
};
}  // namespace detail

// Base of a component that exists once and survives scene loads:
//   class AudioHub : public Singleton<AudioHub> { ... };
//   AudioHub::Instance().Play();
//
// Instance() gives the stored instance; failing that the first T on an
// active object of the loaded scenes; failing that a T on a new object named
// after the type. A T created while another lives destroys its own object.
// An instance whose object is being destroyed counts as gone. Classes that
// override Awake or OnDestroy call the base's.
template <class T>
class Singleton : public Platform::Component {
public:
    static T& Instance() {
        Platform::Engine& engine = Platform::Engine::Current();
        auto& slot = engine.Service<detail::SingletonSlots>().Slot(std::type_index(typeid(T)));
        if (auto* live = Live(slot)) return *static_cast<T*>(live);
        std::lock_guard lock(lockObject);
        if (auto* live = Live(slot)) return *static_cast<T*>(live);
        if (T* found = engine.FindFirstActive<T>()) {
            slot = Platform::Handle<Platform::Component>(found);
            return *found;
        }
        Platform::GameObject& go = engine.CreateObject(ShortTypeName(typeid(T)));
        T& made = go.AddComponent<T>();
        slot = Platform::Handle<Platform::Component>(&made);
        engine.DontDestroyOnLoad(go);
        return made;
    }

protected:
    void Awake() override {
        Platform::Engine& e = engine();
        auto& slot = e.Service<detail::SingletonSlots>().Slot(std::type_index(typeid(T)));
        Platform::Component* stored = Live(slot);
        if (stored && stored != this) {
            e.Destroy(gameObject());
            return;
        }
        slot = Platform::Handle<Platform::Component>(this);
        e.DontDestroyOnLoad(gameObject());
    }

    void OnDestroy() override {
        Platform::Engine& e = engine();
        auto* slots = e.FindService<detail::SingletonSlots>();
        if (!slots) return;
        auto& slot = slots->Slot(std::type_index(typeid(T)));
        if (slot.Raw() == static_cast<const void*>(static_cast<Platform::Component*>(this))) slot.Reset();
    }

private:
    static Platform::Component* Live(const Platform::Handle<Platform::Component>& slot) {
        Platform::Component* c = slot.Get();
        return c && !c->gameObject().IsDestroying() ? c : nullptr;
    }

    // Guards the find-or-create step; recursive so that a T may ask for its
    // own instance while it is being made.
    static inline std::recursive_mutex lockObject;
};

}  // namespace Zorvik::Utilities
