#pragma once

#include "platform/ProviderSlot.h"
#include "platform/analytics/IAnalyticsClient.h"

namespace Zorvik::Platform {

// Holds the engine's product-analytics client. Until another is installed it
// is a LocalAnalyticsClient that keeps its events in memory.
class AnalyticsPlatform final : public ProviderSlot<IAnalyticsClient> {
public:
    explicit AnalyticsPlatform(Engine& engine);
};

}  // namespace Zorvik::Platform
