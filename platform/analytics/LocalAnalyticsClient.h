#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/analytics/IAnalyticsClient.h"

namespace Zorvik::Platform {

class Engine;

// One event as the local client received it: when (UTC Unix seconds) and
// what, as a JSON object (keys in alphabetical order), e.g.
//   {"names":["Level_3","booster","InTime"],"score":2,"status":"Complete","type":"progression"}
//   {"amount":100.0,"currency":"Coin","flow":"Sink","itemId":"3","itemType":"Shuffle","type":"resource"}
//   {"name":"a:b","type":"design","value":2.5}
//   {"fields":{...},"mergeWithGlobalFields":false,"name":"BuildingComplete","type":"design"}
struct AnalyticsEvent {
    double time = 0;
    nlohmann::json body;
};

// The product-analytics client of the desktop game and of tests. It records
// every event it is sent (Events()); with a file, it also appends each one
// as a line of JSON, {"time": ..., then the body's fields}. Initialisation
// answers on the next frame. Events sent before it has answered are refused
// with a warning, as a real client would drop them.
class LocalAnalyticsClient final : public IAnalyticsClient {
public:
    explicit LocalAnalyticsClient(Engine& engine, std::optional<std::filesystem::path> file = std::nullopt);
    ~LocalAnalyticsClient() override;
    LocalAnalyticsClient(const LocalAnalyticsClient&) = delete;
    LocalAnalyticsClient& operator=(const LocalAnalyticsClient&) = delete;

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // Each event's body as compact JSON text, in order.
    std::vector<std::string> Bodies() const;
    const std::optional<std::filesystem::path>& File() const { return file_; }

    void Initialize(std::function<void()> onReady) override;
    bool IsInitialized() const override { return initialized_; }
    void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                          std::optional<int> score) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override;
    void DesignEvent(const std::string& name, std::optional<float> value) override;
    void DesignEvent(const std::string& name, const nlohmann::json& fields, bool mergeWithGlobalFields) override;

private:
    void Record(nlohmann::json body);
    void Append(const AnalyticsEvent& event);

    Engine& engine_;
    std::optional<std::filesystem::path> file_;
    std::ofstream out_;
    bool fileFailed_ = false;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<AnalyticsEvent> events_;
    std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

}  // namespace Zorvik::Platform
