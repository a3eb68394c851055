#pragma once

#include <memory>
#include <string>

#include "core/utilities/Singleton.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/Object.h"

namespace Emberlane {

namespace detail {
// The current and default handler of one handler kind, kept with the engine.
template <class TInterface, class TDefault>
class HandlerSlot final : public Zorvik::Platform::EngineService {
public:
    explicit HandlerSlot(Zorvik::Platform::Engine&) {}

    // A registered scene handler counts only while its component lives.
    Zorvik::Platform::Handle<Zorvik::Platform::Component> owner;
    TInterface* current = nullptr;
    std::unique_ptr<TDefault> defaultHandler;
};
}  // namespace detail

// A persistent singleton that keeps the current handler of an interface:
// the last handler registered wins; when none is (or it has been
// destroyed), a bare default instance of TDefault stands in. TMain names
// itself for the log with a static kFullTypeName.
template <class TMain, class TInterface, class TDefault>
class HandlerManager : public Zorvik::Utilities::Singleton<TMain> {
public:
    // `owner` is the component whose life bounds the registration.
    static void SetHandler(TInterface& handler, Zorvik::Platform::Component& owner) {
        auto& slot = Slot();
        slot.owner = Zorvik::Platform::Handle<Zorvik::Platform::Component>(&owner);
        slot.current = &handler;
    }

    static TInterface& CurrentHandler() {
        auto& slot = Slot();
        const bool defaultCurrent = slot.defaultHandler && slot.current == slot.defaultHandler.get();
        if (slot.current && (defaultCurrent || slot.owner.Get())) return *slot.current;
        Zorvik::Platform::Log::Info(std::string("<color=yellow>") + TMain::kFullTypeName +
                                    " does not have any handler, using default handler now</color>");
        slot.owner.Reset();
        slot.current = &DefaultHandler();
        return *slot.current;
    }

    static TDefault& DefaultHandler() {
        auto& slot = Slot();
        if (!slot.defaultHandler) slot.defaultHandler = std::make_unique<TDefault>();
        return *slot.defaultHandler;
    }

private:
    static detail::HandlerSlot<TInterface, TDefault>& Slot() {
        return Zorvik::Platform::Engine::Current().Service<detail::HandlerSlot<TInterface, TDefault>>();
    }
};

}  // namespace Emberlane
