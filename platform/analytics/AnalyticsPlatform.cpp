#include "platform/analytics/AnalyticsPlatform.h"

#include "platform/analytics/LocalAnalyticsClient.h"

namespace Zorvik::Platform {

AnalyticsPlatform::AnalyticsPlatform(Engine& engine) : client_(std::make_unique<LocalAnalyticsClient>(engine)) {}

AnalyticsPlatform::~AnalyticsPlatform() = default;

}  // namespace Zorvik::Platform
