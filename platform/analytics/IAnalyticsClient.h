#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zorvik::Platform {

// Progression statuses, numbered as the game's progress types.
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlow { Source, Sink };

// A product-analytics client: progression, resource and design events.
// Events may only be sent once initialisation has finished.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    // `onReady` runs once, on a later frame, when the client takes events.
    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual bool IsInitialized() const = 0;

    // One to three names, and optionally a score.
    virtual void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                  std::optional<int> score) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
    // `fields` is a JSON object of custom fields.
    virtual void DesignEvent(const std::string& name, const nlohmann::json& fields, bool mergeWithGlobalFields) = 0;
};

}  // namespace Zorvik::Platform
