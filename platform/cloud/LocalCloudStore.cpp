#include "platform/cloud/LocalCloudStore.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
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
        if (const auto* foreign = std::get_if<LocalCloudStore::Foreign>(&e.value)) {
            v = Json::parse(foreign->json, nullptr, false);
        } else {
            std::visit(
                [&](const auto& x) {
                    using T = std::decay_t<decltype(x)>;
                    if constexpr (!std::is_same_v<T, LocalCloudStore::Foreign>) {
                        v["type"] = std::is_same_v<T, std::string>    ? "string"
                                    : std::is_same_v<T, std::int32_t> ? "int"
                                    : std::is_same_v<T, float>        ? "float"
                                                                      : "bool";
                        v["value"] = x;
                    }
                },
                e.value);
        }
        v["written"] = e.written;
        values[key] = std::move(v);
    }
    return Json{{"version", kVersion}, {"values", std::move(values)}};
}

std::optional<LocalCloudStore::Value> Decode(const std::string& type, const Json& value) {
    if (type == "string" && value.is_string()) return value.get<std::string>();
    if (type == "int" && value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
    }
    if (type == "int" && value.is_number_unsigned() && value.get<std::uint64_t>() <= INT32_MAX)
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    if (type == "float" && value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    if (type == "bool" && value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

bool KnownType(const std::string& type) {
    return type == "string" || type == "int" || type == "float" || type == "bool";
}

// Reads a store file. A missing file is empty; a damaged one is moved aside
// and reads as empty. Nothing (no value) when the file cannot be read or was
// written by a newer version: then it must not be overwritten.
std::optional<LocalCloudStore::Map> ReadStoreFile(const std::filesystem::path& file) {
    LocalCloudStore::Map map;
    std::string text, error;
    auto status = TextFile::Read(file, text, error);
    if (status == TextFile::ReadStatus::Missing) return map;
    if (status == TextFile::ReadStatus::Failed) {
        Log::Error("Cloud store: cannot read \"" + file.string() + "\": " + error);
        return std::nullopt;
    }
    Json doc = JsonText::Parse<Json>(text);
    if (doc.is_object() && doc.contains("version") && doc["version"].is_number_integer() &&
        doc["version"].get<std::int64_t>() > kVersion) {
        Log::Error("Cloud store: \"" + file.string() + "\" was written by a newer version; left as it is");
        return std::nullopt;
    }
    if (doc.is_discarded() || !doc.is_object() || doc.value("version", 0) != kVersion ||
        !doc.contains("values") || !doc["values"].is_object()) {
        auto aside = TextFile::MoveAside(file);
        Log::Error("Cloud store: \"" + file.string() + "\" is damaged; moved aside to \"" +
                   (aside ? aside->string() : std::string("(rename failed)")) + "\"");
        return map;
    }
    for (const auto& item : doc["values"].items()) {
        const std::string& key = item.key();
        const Json& v = item.value();
        if (!v.is_object() || !v.contains("type") || !v["type"].is_string()) {
            Log::Warning("Cloud store: skipped entry \"" + key + "\" in \"" + file.string() + "\"");
            continue;
        }
        LocalCloudStore::Entry e;
        const Json* written = v.contains("written") ? &v["written"] : nullptr;
        e.written = written && written->is_number() && std::isfinite(written->get<double>()) ? written->get<double>()
                                                                                               : 0.0;
        const std::string type = v["type"];
        if (!KnownType(type)) {
            e.value = LocalCloudStore::Foreign{v.dump()};  // handed on as written
        } else if (auto value = v.contains("value") ? Decode(type, v["value"]) : std::nullopt) {
            e.value = std::move(*value);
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
    if (deviceFile_) {
        if (auto read = ReadStoreFile(*deviceFile_))
            device_ = std::move(*read);
        else
            deviceWritable_ = false;  // keep what is there; this run saves nothing over it
    }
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
    // A local write always supersedes the value it replaces, even one
    // stamped by a clock that ran ahead.
    e.written = std::max(engine_.UtcNow(), e.written + 1e-3);
    dirty_ = true;
}

void LocalCloudStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
void LocalCloudStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void LocalCloudStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Cloud store: refused a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    Put(key, value);
}
void LocalCloudStore::SetBool(std::string_view key, bool value) { Put(key, value); }

void LocalCloudStore::Flush() {
    if (!dirty_) return;
    if (!deviceFile_ || !deviceWritable_ || WriteStoreFile(*deviceFile_, device_)) dirty_ = false;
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
    auto read = accountDir_ ? ReadStoreFile(*accountDir_ / kAccountFile) : std::optional<Map>(memoryAccount_);
    if (!read) {
        if (done) done({false, "cannot read the account"});
        return;
    }
    Map account = std::move(*read);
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
