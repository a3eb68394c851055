/*
 * Keeps analytics events in memory and, when given a path, also appends them to a file as lines of
 * JSON. The public event calls only build a JSON body; Record is the one gate, which drops events
 * until initialized_ is set, stamps the rest with the engine's UTC time and stores them before
 * Append writes. Initialize must therefore come first, and the flag turns on only when the main
 * loop runs the posted task. A file failure lasts for the object's life but leaves the record in
 * memory working.
 */
#include "platform/analytics/LocalAnalyticsClient.h"

#include <system_error>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/MainLoopQueue.h"

namespace Zorvik::Platform {
namespace {

const char* StatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        case ProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

// Replaces invalid UTF-8 in callers' text, where the default handler would throw. The indent of -1
// keeps the output on one line, which the file format needs.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

LocalAnalyticsClient::LocalAnalyticsClient(Engine& engine, std::optional<std::filesystem::path> file)
    : engine_(engine), file_(std::move(file)) {}

LocalAnalyticsClient::~LocalAnalyticsClient() = default;

std::vector<std::string> LocalAnalyticsClient::Bodies() const {
    std::vector<std::string> out;
    for (auto& e : events_) out.push_back(Dump(e.body));
    return out;
}

void LocalAnalyticsClient::Initialize(std::function<void()> onReady) {
    if (initialized_) {
        if (onReady) onReady();
        return;
    }
    if (initializing_) return;
    initializing_ = true;
    // The queued task can outlive this object; alive_ dies with it, so the task checks the weak
    // pointer before touching any member.
    std::weak_ptr<char> alive = alive_;
    engine_.Service<MainLoopQueue>().Post([alive, this, onReady = std::move(onReady)] {
        if (alive.expired()) return;
        // Set before the callback, so events sent from inside onReady are accepted.
        initialized_ = true;
        initializing_ = false;
        if (onReady) onReady();
    });
}

void LocalAnalyticsClient::ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                            std::optional<int> score) {
    if (names.empty() || names.size() > 3) {
        Log::Warning("Analytics: a progression event takes one to three names; dropped");
        return;
    }
    nlohmann::json body{{"type", "progression"}, {"status", StatusName(status)}, {"names", names}};
    // Left out when not given, so a score of 0 stays distinct from no score.
    if (score) body["score"] = *score;
    Record(std::move(body));
}

void LocalAnalyticsClient::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
    Record({{"type", "resource"},
            {"flow", flow == ResourceFlow::Sink ? "Sink" : "Source"},
            {"currency", currency},
            {"amount", amount},
            {"itemType", itemType},
            {"itemId", itemId}});
}

void LocalAnalyticsClient::DesignEvent(const std::string& name, std::optional<float> value) {
    nlohmann::json body{{"type", "design"}, {"name", name}};
    if (value) body["value"] = *value;
    Record(std::move(body));
}

void LocalAnalyticsClient::DesignEvent(const std::string& name, const nlohmann::json& fields,
                                       bool mergeWithGlobalFields) {
    Record({{"type", "design"},
            {"name", name},
            {"fields", fields.is_object() ? fields : nlohmann::json::object()},
            {"mergeWithGlobalFields", mergeWithGlobalFields}});
}

void LocalAnalyticsClient::Record(nlohmann::json body) {
    if (!initialized_) {
        Log::Warning("Analytics: event sent before initialisation; dropped: " + Dump(body));
        return;
    }
    events_.push_back({engine_.UtcNow(), std::move(body)});
    if (file_) Append(events_.back());
}

void LocalAnalyticsClient::Append(const AnalyticsEvent& event) {
    if (fileFailed_) return;
    // Opened on the first event, in append mode, so earlier lines stay. A folder error in ec is
    // not read, because the open then fails and reports it.
    if (!out_.is_open()) {
        std::error_code ec;
        if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ec);
        out_.open(*file_, std::ios::out | std::ios::app);
        if (!out_) {
            fileFailed_ = true;
            Log::Warning("Analytics: cannot write " + file_->string() + "; events are kept in memory only");
            return;
        }
    }
    nlohmann::json line{{"time", event.time}};
    // Keys are sorted, so time 5 with {"name":"a:b","type":"design"} is written as
    // {"name":"a:b","time":5.0,"type":"design"}.
    line.update(event.body);
    out_ << Dump(line) << '\n';
    // Flushing per event brings a write error to light at the check below.
    out_.flush();
    if (!out_) {
        fileFailed_ = true;
        Log::Warning("Analytics: writing " + file_->string() + " failed; events are kept in memory only");
    }
}

}  // namespace Zorvik::Platform
