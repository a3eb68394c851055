/*
 * Puts a new local client into the engine's analytics slot, passing it the path of kFileName
 * inside the given data directory.
 */
#include "platform/analytics/DesktopAnalytics.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/LocalAnalyticsClient.h"

namespace Zorvik::Platform {

void DesktopAnalytics::Install(Engine& engine, const std::filesystem::path& dataDirectory) {
    engine.Service<AnalyticsPlatform>().Install(
        std::make_unique<LocalAnalyticsClient>(engine, dataDirectory / kFileName));
}

}  // namespace Zorvik::Platform
