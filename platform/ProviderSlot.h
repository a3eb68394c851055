#pragma once

#include <memory>
#include <utility>

#include "platform/EngineService.h"

namespace Zorvik::Platform {

// The engine's holder of one outside service: a local stand-in until a real
// provider (or a test double) is installed.
template <class Interface>
class ProviderSlot : public EngineService {
public:
    Interface& Client() { return *client_; }

    // Replaces the provider and returns it.
    template <class T>
    T& Install(std::unique_ptr<T> client) {
        T& ref = *client;
        client_ = std::move(client);
        return ref;
    }

protected:
    explicit ProviderSlot(std::unique_ptr<Interface> initial) : client_(std::move(initial)) {}

private:
    std::unique_ptr<Interface> client_;
};

}  // namespace Zorvik::Platform
