#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/ads/IAdsMediationClient.h"

namespace Zorvik::Platform {

// Holds the engine's advert mediation client. Until another is installed it
// is a LocalAdsClient in fill mode.
class AdsMediation final : public EngineService {
public:
    explicit AdsMediation(Engine& engine);
    ~AdsMediation() override;

    IAdsMediationClient& Client() { return *client_; }

    // Replaces the client and returns it.
    template <class T>
    T& Install(std::unique_ptr<T> client) {
        T& ref = *client;
        client_ = std::move(client);
        return ref;
    }

private:
    std::unique_ptr<IAdsMediationClient> client_;
};

}  // namespace Zorvik::Platform
