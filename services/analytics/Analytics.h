#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object/Component.h"
#include "services/analytics/IGameEventTracking.h"

namespace Zorvik::Platform {
class IAnalyticsClient;
}

namespace Emberlane {

// The game's door to the product-analytics client (AnalyticsPlatform): level
// progression, resource sinks and design events. One persistent instance:
// the first made is Instance and survives scene loads, a later one destroys
// its own object. It initialises the client on its first frame; events sent
// before the client is ready wait and go out in order once it is. Senders
// reach it through Instance() and skip their event when there is none.
class Analytics final : public Zorvik::Platform::Component, public IGameEventTracking {
public:
    static constexpr const char* kTemplate = "Analytics";
    static constexpr const char* kTag = "[Analytics] ";

    static Analytics* Instance();

    // Start: "Level_{n}". Complete and Fail: "Level_{n}", "booster" or
    // "noBooster", "BuyMoreTime" or "InTime", with the stars as score.
    // Undefined sends nothing. Always logs.
    void TrackingLevel(ProgressType type, int level_id, bool useBooster, bool buyMoreTime, int star) override;
    void SinkResources(const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override;
    // Named by the parts joined with ':'. No parts, or an empty part: nothing
    // is sent and a warning is logged.
    void NewDesignEvent(float value, const std::vector<std::string>& nameEvents) override;
    void NewDesignEvent(const std::vector<std::string>& nameEvents) override;
    // Custom fields (a JSON object), not merged with global fields. Not logged.
    void NewDesignEvent(const std::string& eventName, const nlohmann::json& customFields);

    // Events waiting for the client.
    std::size_t PendingCount() const { return pending_.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Event = std::function<void(Zorvik::Platform::IAnalyticsClient&)>;
    static std::string JoinName(const std::vector<std::string>& parts);
    void Send(Event event);
    void Flush();

    std::vector<Event> pending_;
};

}  // namespace Emberlane
