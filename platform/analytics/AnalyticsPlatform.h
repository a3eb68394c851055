#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/analytics/IAnalyticsClient.h"

namespace Zorvik::Platform {

// Holds the engine's product-analytics client. Until another is installed it
// is a LocalAnalyticsClient that keeps its events in memory.
class AnalyticsPlatform final : public EngineService {
public:
    explicit AnalyticsPlatform(Engine& engine);
    ~AnalyticsPlatform() override;

    IAnalyticsClient& Client() { return *client_; }

    // Replaces the client and returns it.
    template <class T>
    T& Install(std::unique_ptr<T> client) {
        T& ref = *client;
        client_ = std::move(client);
        return ref;
    }

private:
    std::unique_ptr<IAnalyticsClient> client_;
};

}  // namespace Zorvik::Platform
