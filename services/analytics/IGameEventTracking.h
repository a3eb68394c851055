/*
 * An abstract interface for reporting level progress, spent resources and design events without
 * depending on the analytics client; Analytics implements it.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/ProgressType.h"

namespace Emberlane {

// The game's analytics events.
class IGameEventTracking {
public:
    // Virtual, so deleting an implementation through this interface runs the derived destructor.
    virtual ~IGameEventTracking() = default;
    virtual void TrackingLevel(ProgressType type, int level_id, bool useBooster, bool buyMoreTime, int star) = 0;
    virtual void SinkResources(const std::string& currency, float amount, const std::string& itemType,
                               const std::string& itemId) = 0;
    virtual void NewDesignEvent(float value, const std::vector<std::string>& nameEvents) = 0;
    virtual void NewDesignEvent(const std::vector<std::string>& nameEvents) = 0;
};

}  // namespace Emberlane
