#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/Object.h"

namespace Emberlane {

// One object per type, through which the level scene's components find one
// another at the moment of use:
//   ServiceLocator::Register(*this);                     // in Awake
//   if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->isPauseTime = true;
//
// Entries are keyed by the type argument given to Register, not by the
// object's run-time type: an object registered as Base is not found as
// Derived, nor the other way round. Registering again under a type replaces
// the entry; there is no removal. Scene objects and components are held by
// weak handle, so once one is destroyed its lookup gives nullptr. Any other
// service is shared and stays until replaced. The table belongs to the
// current engine and goes with it.
class ServiceLocator {
public:
    template <class T>
        requires std::derived_from<T, Zorvik::Platform::Object>
    static void Register(T& service) {
        Store<T>(Zorvik::Platform::Handle<T>(service));
    }

    template <class T>
        requires(!std::derived_from<T, Zorvik::Platform::Object>)
    static void Register(std::shared_ptr<T> service) {
        Store<T>(std::move(service));
    }

    // The entry under T, or nullptr when there is none or its object is gone.
    // Use it at once; keep no pointer across frames.
    template <class T>
    static T* Get() {
        auto* table = Zorvik::Platform::Engine::HasCurrent()
                          ? Zorvik::Platform::Engine::Current().FindService<Table>()
                          : nullptr;
        if (!table) return nullptr;
        auto it = table->entries.find(std::type_index(typeid(T)));
        if (it == table->entries.end()) return nullptr;
        if constexpr (std::derived_from<T, Zorvik::Platform::Object>) {
            auto* handle = std::any_cast<Zorvik::Platform::Handle<T>>(&it->second);
            return handle ? handle->Get() : nullptr;
        } else {
            auto* shared = std::any_cast<std::shared_ptr<T>>(&it->second);
            return shared ? shared->get() : nullptr;
        }
    }

private:
    class Table final : public Zorvik::Platform::EngineService {
    public:
        explicit Table(Zorvik::Platform::Engine&) {}
        std::unordered_map<std::type_index, std::any> entries;
    };

    template <class T, class Entry>
    static void Store(Entry entry) {
        if (!Zorvik::Platform::Engine::HasCurrent()) {
            Zorvik::Platform::Log::Error("ServiceLocator.Register called with no engine running");
            return;
        }
        auto& table = Zorvik::Platform::Engine::Current().Service<Table>();
        table.entries.insert_or_assign(std::type_index(typeid(T)), std::any(std::move(entry)));
    }
};

}  // namespace Emberlane
