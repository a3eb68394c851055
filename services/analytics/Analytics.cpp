/*
 * Turns game events into calls on the analytics client, each wrapped in a closure so that it can
 * run now or later. The tracking methods build names and values and pass a closure to Send, which
 * runs it at once or queues it in pending_. Start asks the client to initialise, and the callback
 * runs Flush to empty that queue. Awake and OnDestroy maintain the single handle that Instance
 * reads.
 */
#include "services/analytics/Analytics.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

using namespace Zorvik::Platform;

namespace {

Handle<Analytics>& Live() {
    static Handle<Analytics> instance;
    return instance;
}

const char* Flag(bool on) { return on ? "True" : "False"; }

// Carries the number across unchanged, so Complete stays 2 and Fail stays 3; this relies on
// ProgressionStatus numbering them the same way.
ProgressionStatus ToStatus(ProgressType type) { return static_cast<ProgressionStatus>(static_cast<int>(type)); }

}  // namespace

Analytics* Analytics::Instance() {
    auto* analytics = Live().Get();
    // An object already being destroyed counts as absent, so a replacement can take over in Awake
    // before the old one is gone.
    return analytics && !analytics->gameObject().IsDestroying() ? analytics : nullptr;
}

void Analytics::Awake() {
    if (auto* other = Instance(); other && other != this) {
        engine().Destroy(gameObject());
        return;
    }
    Live() = Handle<Analytics>(this);
    engine().DontDestroyOnLoad(gameObject());
}

void Analytics::Start() {
    Handle<Analytics> self(this);
    engine().Service<AnalyticsPlatform>().Client().Initialize([self] {
        if (auto* analytics = self.Get()) analytics->Flush();
    });
}

void Analytics::OnDestroy() {
    // Compares the raw handle because Instance() hides an object that is being destroyed. A
    // duplicate rejected by Awake fails this test and leaves the live handle alone.
    if (Live().Get() == this) Live().Reset();
}

void Analytics::Send(Event event) {
    auto& client = engine().Service<AnalyticsPlatform>().Client();
    // A non-empty queue forces queueing even when the client is ready; otherwise a new event would
    // overtake older ones not yet flushed.
    if (pending_.empty() && client.IsInitialized()) {
        event(client);
        return;
    }
    pending_.push_back(std::move(event));
}

void Analytics::Flush() {
    auto& client = engine().Service<AnalyticsPlatform>().Client();
    if (!client.IsInitialized()) return;
    // The events leave the member first, so one that calls Send while running cannot alter the
    // vector being iterated.
    auto events = std::move(pending_);
    pending_.clear();
    for (auto& event : events) event(client);
}

std::string Analytics::JoinName(const std::vector<std::string>& parts) {
    std::string name;
    for (auto& part : parts) {
        // {"a", "b"} gives "a:b", while {"a", ""} gives an empty string. No parts give the same
        // result, so callers need one check for both cases.
        if (part.empty()) return {};
        if (!name.empty()) name += ':';
        name += part;
    }
    return name;
}

void Analytics::TrackingLevel(ProgressType type, int level_id, bool useBooster, bool buyMoreTime, int star) {
    Log::Info(kTag + TextFormat::Format("{0} - Level: {1} - useBooster: {2} - buyMoreTime: {3} - {4}",
                                        ProgressTypeName(type), level_id, Flag(useBooster), Flag(buyMoreTime), star));
    const std::string level = TextFormat::Format("Level_{0}", level_id);
    switch (type) {
        case ProgressType::Start:
            Send([level](IAnalyticsClient& c) { c.ProgressionEvent(ProgressionStatus::Start, {level}, std::nullopt); });
            break;
        case ProgressType::Complete:
        case ProgressType::Fail: {
            // Level 7 completed with a booster and no extra time gives {"Level_7", "booster",
            // "InTime"}.
            std::vector<std::string> names{level, useBooster ? "booster" : "noBooster",
                                           buyMoreTime ? "BuyMoreTime" : "InTime"};
            Send([status = ToStatus(type), names, star](IAnalyticsClient& c) {
                c.ProgressionEvent(status, names, star);
            });
            break;
        }
        case ProgressType::Undefined: break;
    }
}

void Analytics::SinkResources(const std::string& currency, float amount, const std::string& itemType,
                              const std::string& itemId) {
    Log::Info(kTag + TextFormat::Format("Sink {0} - {1} - {2} - {3}", currency, amount, itemType, itemId));
    // Captures by value, since the closure may wait in pending_ after the caller's strings are
    // gone.
    Send([=](IAnalyticsClient& c) { c.ResourceEvent(ResourceFlow::Sink, currency, amount, itemType, itemId); });
}

void Analytics::NewDesignEvent(float value, const std::vector<std::string>& nameEvents) {
    const std::string name = JoinName(nameEvents);
    if (name.empty()) {
        Log::Warning(std::string(kTag) + "A design event needs a name with no empty part; not sent");
        return;
    }
    Log::Info(kTag + TextFormat::Format("{0}, {1}", name, value));
    Send([name, value](IAnalyticsClient& c) { c.DesignEvent(name, value); });
}

void Analytics::NewDesignEvent(const std::vector<std::string>& nameEvents) {
    const std::string name = JoinName(nameEvents);
    if (name.empty()) {
        Log::Warning(std::string(kTag) + "A design event needs a name with no empty part; not sent");
        return;
    }
    Log::Info(kTag + name);
    Send([name](IAnalyticsClient& c) { c.DesignEvent(name, std::nullopt); });
}

void Analytics::NewDesignEvent(const std::string& eventName, const nlohmann::json& customFields) {
    if (eventName.empty()) {
        Log::Warning(std::string(kTag) + "A design event needs a name; not sent");
        return;
    }
    Send([eventName, customFields](IAnalyticsClient& c) { c.DesignEvent(eventName, customFields, false); });
}

}  // namespace Emberlane
