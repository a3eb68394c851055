/*
 * Gives the slot a client at construction, with no file path passed.
 */
#include "platform/analytics/AnalyticsPlatform.h"

#include "platform/analytics/LocalAnalyticsClient.h"

namespace Zorvik::Platform {

AnalyticsPlatform::AnalyticsPlatform(Engine& engine) : ProviderSlot(std::make_unique<LocalAnalyticsClient>(engine)) {}

}  // namespace Zorvik::Platform
