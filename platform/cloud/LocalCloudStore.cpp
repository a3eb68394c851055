#include "platform/cloud/LocalCloudStore.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/MainLoopQueue.h"
#include "platform/TextFile.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::json;
constexpr int kVersion = 1;
constexpr const char* kAccountFile = "account.json";

Json ToJson(const LocalCloudStore::Map& map) {
    Json values = Json::object();
    for (const auto& [key, e] : map) {
        Json v;
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                v["type"] = std::is_same_v<T, std::string>    ? "string"
                            : std::is_same_v<T, std::int32_t> ? "int"
                            : std::is_same_v<T, float>        ? "float"
                                                              : "bool";
                v["value"] = x;
            },
            e.value);
        v["written"] = e.written;
        values[key] = std::move(v);
    }
    return Json{{"version", kVersion}, {"values", std::move(values)}};
}

// Reads a store file; a damaged file is moved aside and reads as empty.
LocalCloudStore::Map ReadStoreFile(const std::filesystem::path& file) {
    LocalCloudStore::Map map;
    std::string text, error;
    auto status = TextFile::Read(file, text, error);
    if (status == TextFile::ReadStatus::Missing) return map;
    if (status == TextFile::ReadStatus::Failed) {
        Log::Error("Cloud store: cannot read \"" + file.string() + "\": " + error);
        return map;
    }
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || doc.value("version", 0) != kVersion ||
        !doc.contains("values") || !doc["values"].is_object()) {
        auto aside = TextFile::MoveAside(file);
        Log::Error("Cloud store: \"" + file.string() + "\" is damaged; moved aside to \"" +
                   (aside ? aside->string() : std::string("(rename failed)")) + "\"");
        return map;
    }
    for (const auto& [key, v] : doc["values"].items()) {
        if (!v.is_object() || !v.contains("type") || !v.contains("value") || !v["type"].is_string()) {
            Log::Warning("Cloud store: skipped entry \"" + key + "\" in \"" + file.string() + "\"");
            continue;
        }
        const std::string type = v["type"];
        const Json& value = v["value"];
        LocalCloudStore::Entry e;
        e.written = v.contains("written") && v["written"].is_number() ? v["written"].get<double>() : 0.0;
        if (type == "string" && value.is_string()) {
            e.value = value.get<std::string>();
        } else if (type == "int" && value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                   value.get<std::int64_t>() <= INT32_MAX) {
            e.value = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else if (type == "float" && value.is_number()) {
            e.value = value.get<float>();
        } else if (type == "bool" && value.is_boolean()) {
            e.value = value.get<bool>();
        } else {
            Log::Warning("Cloud store: skipped entry \"" + key + "\" in \"" + file.string() + "\"");
            continue;
        }
        map[key] = std::move(e);
    }
    return map;
}

bool WriteStoreFile(const std::filesystem::path& file, const LocalCloudStore::Map& map) {
    std::string error;
    if (TextFile::WriteAtomically(file, ToJson(map).dump(2, ' ', false, Json::error_handler_t::replace), error))
        return true;
    Log::Error("Cloud store: cannot write \"" + file.string() + "\": " + error);
    return false;
}

}  // namespace

LocalCloudStore::LocalCloudStore(Engine& engine, std::optional<std::filesystem::path> deviceFile,
                                 std::optional<std::filesystem::path> accountDir)
    : engine_(engine), deviceFile_(std::move(deviceFile)), accountDir_(std::move(accountDir)) {
    if (deviceFile_) device_ = ReadStoreFile(*deviceFile_);
    hook_ = engine_.AddHook(Engine::Phase::EndOfFrame, [this] { Flush(); });
}

LocalCloudStore::~LocalCloudStore() {
    *alive_ = false;
    Flush();
    engine_.RemoveHook(hook_);
}

bool LocalCloudStore::HasKey(std::string_view key) const { return device_.find(key) != device_.end(); }

template <class T>
T LocalCloudStore::Get(std::string_view key, T fallback) const {
    auto it = device_.find(key);
    if (it == device_.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second.value)) return *v;
    return fallback;
}

std::string LocalCloudStore::GetString(std::string_view key, std::string_view d) const {
    return Get<std::string>(key, std::string(d));
}
std::int32_t LocalCloudStore::GetInt(std::string_view key, std::int32_t d) const { return Get(key, d); }
float LocalCloudStore::GetFloat(std::string_view key, float d) const { return Get(key, d); }
bool LocalCloudStore::GetBool(std::string_view key, bool d) const { return Get(key, d); }

void LocalCloudStore::Put(std::string_view key, Value v) {
    auto& e = device_[std::string(key)];
    e.value = std::move(v);
    e.written = engine_.UtcNow();
    dirty_ = true;
}

void LocalCloudStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void LocalCloudStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void LocalCloudStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void LocalCloudStore::SetBool(std::string_view key, bool value) { Put(key, value); }

void LocalCloudStore::Flush() {
    if (!dirty_) return;
    if (!deviceFile_ || WriteStoreFile(*deviceFile_, device_)) dirty_ = false;
}

bool LocalCloudStore::AccountUsable() const {
    if (script_.accountUnavailable) return false;
    if (!accountDir_) return true;
    std::error_code ec;
    std::filesystem::create_directories(*accountDir_, ec);
    return !ec && ::access(accountDir_->c_str(), W_OK) == 0;
}

std::optional<CloudUser> LocalCloudStore::ActiveUser() const {
    if (!AccountUsable()) return CloudUser{"", CloudAccountStatus::TemporarilyUnavailable};
    return CloudUser{accountDir_ ? accountDir_->string() : std::string("local"), CloudAccountStatus::Available};
}

void LocalCloudStore::Synchronize(SyncCallback done) {
    ++syncRequests_;
    if (script_.answer == CloudScript::Answer::Never) return;
    std::weak_ptr<bool> alive = alive_;
    auto answer = [this, alive, done = std::move(done)] {
        if (alive.expired()) return;
        Answer(done);
    };
    auto& queue = engine_.Service<MainLoopQueue>();
    if (script_.delaySeconds > 0)
        queue.PostAfter(script_.delaySeconds, std::move(answer));
    else
        queue.Post(std::move(answer), script_.delayFrames);
}

void LocalCloudStore::Answer(SyncCallback done) {
    if (script_.answer == CloudScript::Answer::Fail) {
        if (done) done({false, "synchronisation failed"});
        return;
    }
    if (!AccountUsable()) {
        if (done) done({false, "account unavailable"});
        return;
    }
    Map account = accountDir_ ? ReadStoreFile(*accountDir_ / kAccountFile) : memoryAccount_;
    bool deviceChanged = false;
    for (auto& [key, remote] : account) {
        auto it = device_.find(key);
        if (it == device_.end() || remote.written > it->second.written) {
            device_[key] = remote;
            deviceChanged = true;
        }
    }
    for (auto& [key, local] : device_) account[key] = local;
    if (deviceChanged) dirty_ = true;
    Flush();
    if (accountDir_) {
        if (!WriteStoreFile(*accountDir_ / kAccountFile, account)) {
            if (done) done({false, "cannot write the account"});
            return;
        }
    } else {
        memoryAccount_ = std::move(account);
    }
    if (done) done({true, ""});
}

CloudStoreService::CloudStoreService(Engine& engine)
    : store_(std::make_unique<LocalCloudStore>(engine, std::nullopt, std::nullopt)) {}

}  // namespace Zorvik::Platform
