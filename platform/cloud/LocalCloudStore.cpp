/*
 * Keeps the device copy as a map in memory, saves it as JSON and reconciles it with an account
 * copy on request. Setters go through Put, which stamps the entry and sets dirty_; Flush, hooked
 * to the end of the frame, then writes the file. Synchronize posts to the main loop queue, from
 * which Answer runs Merge and hands the result to the callback. Merge settles grouped keys first
 * and the rest one by one, using each entry's default mark and write stamp, so these must stay
 * correct for a merge to pick the right side.
 */
#include "platform/cloud/LocalCloudStore.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/base/FileLock.h"
#include "platform/base/FileVersion.h"
#include "platform/base/Log.h"
#include "platform/base/JsonText.h"
#include "platform/MainLoopQueue.h"
#include "platform/base/TextFile.h"

namespace Zorvik::Platform {
namespace {

using Json = nlohmann::json;
constexpr int kVersion = 1;
constexpr const char* kAccountFile = "account.json";
constexpr const char* kLockFile = "account.json.lock";

// With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
// default handler would throw from dump and abort the save.
std::string Compact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string EntryText(const LocalCloudStore::Entry& e) {
    // An entry of a type this version does not know goes out as it came in.
    if (const auto* foreign = std::get_if<LocalCloudStore::Foreign>(&e.value)) return foreign->json;
    Json v;
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // std::visit instantiates this lambda for Foreign too, although the return above means
            // it does not run for one.
            if constexpr (!std::is_same_v<T, LocalCloudStore::Foreign>) {
                v["type"] = std::is_same_v<T, std::string>    ? "string"
                            : std::is_same_v<T, std::int32_t> ? "int"
                            : std::is_same_v<T, float>        ? "float"
                                                              : "bool";
                // A float is widened to double here, which is exact, so narrowing it again in
                // Decode gives back the same float.
                v["value"] = x;
            }
        },
        e.value);
    v["written"] = e.written;
    // The mark is written only when set; ReadEntries takes its absence to mean a saved value.
    if (e.isDefault) v["default"] = true;
    return Compact(v);
}

// One entry a line, each written compactly.
std::string StoreText(const LocalCloudStore::Map& map) {
    std::string text = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    // The separator starts without a comma and gains one after the first entry, so the list has no
    // trailing comma. An empty map skips the loop and is written as "values": {}.
    const char* separator = "\n    ";
    for (const auto& [key, e] : map) {
        text += separator;
        // Dumping the key as a JSON string escapes quotes and control characters in it.
        text += Compact(Json(key)) + ": " + EntryText(e);
        separator = ",\n    ";
    }
    text += map.empty() ? "}\n}\n" : "\n  }\n}\n";
    return text;
}

// Turns a JSON value into the type its entry names, or gives nothing when the two do not fit or
// the number is out of range. ReadEntries then skips the entry.
std::optional<LocalCloudStore::Value> Decode(const std::string& type, const Json& value) {
    if (type == "string" && value.is_string()) return value.get<std::string>();
    // The library parses non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range check: -5 is accepted here, 5 by the unsigned check, and 2147483648
    // by neither.
    if (type == "int" && value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
    }
    if (type == "int" && value.is_number_unsigned() && value.get<std::uint64_t>() <= INT32_MAX)
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    // Any JSON number will do, so 3 reads as 3.0f. The range is checked before the cast because
    // converting a double beyond float's range is undefined.
    if (type == "float" && value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    if (type == "bool" && value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

// Separates an unknown type, whose entry is kept as raw text, from a known type with a bad value,
// whose entry is dropped. A type added to Decode must be added here and in EntryText as well.
bool KnownType(const std::string& type) {
    return type == "string" || type == "int" || type == "float" || type == "bool";
}

LocalCloudStore::Map MoveAsideDamaged(const std::filesystem::path& file, const std::string& why) {
    auto aside = TextFile::MoveAside(file);
    Log::Error("Cloud store: \"" + file.string() + "\" is damaged (" + why + "); moved aside to \"" +
               (aside ? aside->string() : std::string("(rename failed)")) + "\"");
    // An empty map, unlike nullopt, tells the caller to carry on and write a new file under the
    // old name.
    return {};
}

// The entries of a parsed store file of this version; a bad entry is skipped.
LocalCloudStore::Map ReadEntries(const std::filesystem::path& file, const Json& values) {
    LocalCloudStore::Map map;
    for (const auto& item : values.items()) {
        const std::string& key = item.key();
        const Json& v = item.value();
        const auto type = v.is_object() ? v.find("type") : v.end();
        if (!v.is_object() || type == v.end() || !type->is_string()) {
            Log::Warning("Cloud store: skipped entry \"" + key + "\" in \"" + file.string() + "\"");
            continue;
        }
        LocalCloudStore::Entry e;
        const auto written = v.find("written");
        // An entry without a usable stamp counts as written at 0, so in a merge it loses to an
        // entry with the same default mark and any positive stamp.
        e.written = written != v.end() && written->is_number() && std::isfinite(written->get<double>())
                        ? written->get<double>()
                        : 0.0;
        // Without a sound mark the entry is a saved value: it is never taken
        // for a default, so a merge cannot drop it for that.
        const auto mark = v.find("default");
        if (mark != v.end() && !mark->is_boolean())
            Log::Warning("Cloud store: entry \"" + key + "\" in \"" + file.string() +
                         "\" has a \"default\" mark that is not true or false; read as a saved value");
        e.isDefault = mark != v.end() && mark->is_boolean() && mark->get<bool>();
        const auto& typeName = type->get_ref<const std::string&>();
        const auto value = v.find("value");
        if (!KnownType(typeName)) {
            // The whole entry is kept as text, stamp and mark included, so EntryText can write it
            // back. The stamp and mark parsed above still rank it in a merge.
            e.value = LocalCloudStore::Foreign{v.dump(-1, ' ', false, Json::error_handler_t::replace)};
        } else if (auto decoded = value != v.end() ? Decode(typeName, *value) : std::nullopt) {
            e.value = std::move(*decoded);
        } else {
            Log::Warning("Cloud store: skipped entry \"" + key + "\" in \"" + file.string() + "\"");
            continue;
        }
        map[key] = std::move(e);
    }
    return map;
}

// Reads a store file. A missing file is empty; a damaged one is moved aside
// and reads as empty. Nothing (no value) when the file cannot be read or was
// written by a newer version: then it must not be overwritten.
std::optional<LocalCloudStore::Map> ReadStoreFile(const std::filesystem::path& file) {
    std::string text, error;
    auto status = TextFile::Read(file, text, error);
    if (status == TextFile::ReadStatus::Missing) return LocalCloudStore::Map{};
    if (status == TextFile::ReadStatus::Failed) {
        Log::Error("Cloud store: cannot read \"" + file.string() + "\": " + error);
        return std::nullopt;
    }
    try {
        std::string why;
        const Json doc = JsonText::Parse<Json>(text, &why);
        if (doc.is_discarded()) return MoveAsideDamaged(file, why);
        // The version is checked before the values are looked at, so a newer layout is not
        // mistaken for damage and moved aside.
        switch (ReadFileVersion(doc, kVersion)) {
            case FileVersion::Newer:
                Log::Error("Cloud store: \"" + file.string() + "\" was written by a newer version; left as it is");
                return std::nullopt;
            case FileVersion::Damaged: return MoveAsideDamaged(file, "no usable \"version\"");
            case FileVersion::Current: break;
        }
        const auto values = doc.find("values");
        if (values == doc.end() || !values->is_object()) return MoveAsideDamaged(file, "no \"values\" object");
        return ReadEntries(file, *values);
    } catch (const Json::exception& e) {  // a last guard: whatever the library finds is damage
        return MoveAsideDamaged(file, e.what());
    }
}

// Whether `a` wins over `b` in a merge: a saved value over one held only
// as a default, else the later write.
bool Outranks(const LocalCloudStore::Entry& a, const LocalCloudStore::Entry& b) {
    // The mark counts before the time: a saved value stamped 100 beats a default stamped 900. With
    // equal marks and equal stamps neither side outranks the other, and Merge then keeps the
    // device's entry.
    if (a.isDefault != b.isDefault) return b.isDefault;
    return a.written > b.written;
}

// The values `map` holds under `keys`, as a record.
CloudRecord RecordOf(const LocalCloudStore::Map& map, const std::vector<std::string>& keys) {
    CloudRecord record;
    for (const auto& key : keys) {
        const auto it = map.find(key);
        if (it == map.end()) continue;
        std::visit(
            [&](const auto& v) {
                // A Foreign entry has no CloudValue form, so the merge function sees its key as
                // absent.
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, LocalCloudStore::Foreign>)
                    record.emplace(key, v);
            },
            it->second.value);
    }
    return record;
}

// Each CloudValue alternative is also one of Value's, so the type carries over unchanged and can
// be compared with stored entries.
LocalCloudStore::Value StoredValue(const CloudValue& v) {
    return std::visit([](const auto& x) { return LocalCloudStore::Value(x); }, v);
}

// The keys of `after` whose value (or type) is not the one `before` held;
// a stamp or mark alone changes nothing anyone reads.
std::set<std::string, std::less<>> ChangedValues(const LocalCloudStore::Map& before,
                                                 const LocalCloudStore::Map& after) {
    std::set<std::string, std::less<>> changed;
    for (const auto& [key, entry] : after) {
        const auto it = before.find(key);
        // Comparing variants compares the type first, so an int 1 replaced by a bool true counts
        // as changed. Only the keys of the later map are walked, which is enough because a merge
        // adds or replaces device entries but removes none.
        if (it == before.end() || !(it->second.value == entry.value)) changed.insert(key);
    }
    return changed;
}

bool WriteStoreFile(const std::filesystem::path& file, const LocalCloudStore::Map& map) {
    std::string error;
    if (TextFile::WriteAtomically(file, StoreText(map), error))
        return true;
    Log::Error("Cloud store: cannot write \"" + file.string() + "\": " + error);
    return false;
}

}  // namespace

LocalCloudStore::LocalCloudStore(Engine& engine, std::optional<std::filesystem::path> deviceFile,
                                 std::optional<std::filesystem::path> accountDir)
    : engine_(engine), deviceFile_(std::move(deviceFile)), accountDir_(std::move(accountDir)) {
    if (accountDir_) TextFile::RemoveStaleTemps(*accountDir_ / kAccountFile);
    if (deviceFile_) {
        TextFile::RemoveStaleTemps(*deviceFile_);
        // ReadStoreFile gives no value for a file that is unreadable or from a newer version. The
        // store then starts empty and works in memory only, leaving that file alone.
        if (auto read = ReadStoreFile(*deviceFile_))
            device_ = std::move(*read);
        else
            deviceWritable_ = false;  // keep what is there; this run saves nothing over it
    }
    // Several writes in one frame end up in a single file write at the end of it.
    hook_ = engine_.AddHook(Engine::Phase::EndOfFrame, HookOrder::kCloudFlush, [this] { Flush(); });
}

LocalCloudStore::~LocalCloudStore() {
    *alive_ = false;
    // Saves what was set since the last end of frame.
    Flush();
}

// True even for an entry whose type the getters cannot return, so a key can exist and still read
// as the default.
bool LocalCloudStore::HasKey(std::string_view key) const { return device_.find(key) != device_.end(); }

// Looks the key up in the device copy and gives the fallback if it is missing or of another type.
// For a missing key it also notes the fallback in defaultsRead_, the latest read winning, so that
// Put can recognise a caller writing that same default back.
template <class T>
T LocalCloudStore::Get(std::string_view key, T fallback) const {
    auto it = device_.find(key);
    if (it == device_.end()) {
        if (auto d = defaultsRead_.find(key); d != defaultsRead_.end())
            d->second = fallback;
        else
            defaultsRead_.emplace(std::string(key), fallback);
        return fallback;
    }
    if (auto* v = std::get_if<T>(&it->second.value)) return *v;
    return fallback;
}

std::string LocalCloudStore::GetString(std::string_view key, std::string_view d) const {
    return Get<std::string>(key, std::string(d));
}
std::int32_t LocalCloudStore::GetInt(std::string_view key, std::int32_t d) const { return Get(key, d); }
float LocalCloudStore::GetFloat(std::string_view key, float d) const { return Get(key, d); }
bool LocalCloudStore::GetBool(std::string_view key, bool d) const { return Get(key, d); }

// Every setter ends up here. Put decides whether the entry is a default or a saved value, stamps
// it and leaves the file write to Flush.
void LocalCloudStore::Put(std::string_view key, Value v, Origin origin) {
    // A write that changes nothing keeps its stamp: a device that missed a
    // synchronisation must not make its old values the newest.
    const auto it = device_.find(key);
    // The default mark stays as well: saving the value a default entry already holds leaves it a
    // default, and KeepAsSaved is the way to lift the mark.
    if (it != device_.end() && it->second.value == v) return;
    // A write as a default keeps the entry a default unless it held a saved
    // value. Of ordinary writes, the first to a missing key, of the default
    // its read was given, is a default; any other is not.
    bool isDefault = origin == Origin::Default && (it == device_.end() || it->second.isDefault);
    if (auto d = defaultsRead_.find(key); d != defaultsRead_.end()) {
        // For example, after GetInt(key, 100) on a missing key, SetInt(key, 100) stores a default,
        // while SetInt(key, 90) stores a saved value.
        isDefault = isDefault || (it == device_.end() && d->second == v);
        // The note serves one write only; from here on the entry's own mark tells what it is.
        defaultsRead_.erase(d);
    }
    auto& e = device_[std::string(key)];
    e.isDefault = isDefault;
    e.value = std::move(v);
    // A local write always supersedes the value it replaces, even one
    // stamped by a clock that ran ahead.
    e.written = std::max(engine_.UtcNow(), e.written + 1e-3);
    dirty_ = true;
}

// JSON has no form for NaN or infinity, and NaN differs from itself, so Put would see a change on
// every write of it. The entry keeps its former value.
void LocalCloudStore::PutFloat(std::string_view key, float value, Origin origin) {
    if (!std::isfinite(value)) {
        Log::Warning("Cloud store: refused a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    Put(key, value, origin);
}

void LocalCloudStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value), Origin::Saved); }
void LocalCloudStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value, Origin::Saved); }
void LocalCloudStore::SetFloat(std::string_view key, float value) { PutFloat(key, value, Origin::Saved); }
void LocalCloudStore::SetBool(std::string_view key, bool value) { Put(key, value, Origin::Saved); }
void LocalCloudStore::SetStringAsDefault(std::string_view key, std::string value) {
    Put(key, std::move(value), Origin::Default);
}
void LocalCloudStore::SetIntAsDefault(std::string_view key, std::int32_t value) { Put(key, value, Origin::Default); }
void LocalCloudStore::SetFloatAsDefault(std::string_view key, float value) { PutFloat(key, value, Origin::Default); }
void LocalCloudStore::SetBoolAsDefault(std::string_view key, bool value) { Put(key, value, Origin::Default); }

void LocalCloudStore::KeepAsSaved(std::string_view key) {
    const auto it = device_.find(key);
    // An entry of a type this version does not know is handed on as written.
    if (it == device_.end() || !it->second.isDefault || std::holds_alternative<Foreign>(it->second.value)) return;
    it->second.isDefault = false;
    // Without its mark the entry competes with other saved values by time, so it takes a fresh
    // stamp as if it had just been written.
    it->second.written = std::max(engine_.UtcNow(), it->second.written + 1e-3);
    dirty_ = true;
}

void LocalCloudStore::MergeAsOneRecord(std::vector<std::string> keys, CloudRecordMerge merge) {
    // Groups merge in the order they were added, and an empty merge function is dropped here
    // because MergeGroup calls it unchecked.
    if (merge) groups_.push_back({std::move(keys), std::move(merge)});
}

// Merges one group of keys between the device copy and the given account map, changing both, and
// returns whether a device entry was replaced. Keys it settles end up with identical entries on
// both sides, so the key-by-key pass in Merge leaves them as they are.
bool LocalCloudStore::MergeGroup(const RecordGroup& group, Map& account) {
    const CloudRecord mine = RecordOf(device_, group.keys);
    const CloudRecord theirs = RecordOf(account, group.keys);
    // Equal values need no merge function; differing stamps or marks are left to the key-by-key
    // pass.
    if (mine == theirs) return false;
    bool deviceChanged = false;
    for (const auto& [key, merged] : group.merge(mine, theirs)) {
        // A key outside the group is ignored, so a merge function cannot change values it was not
        // registered for.
        if (std::find(group.keys.begin(), group.keys.end(), key) == group.keys.end()) continue;
        const Value value = StoredValue(merged);
        const auto d = device_.find(key);
        const auto a = account.find(key);
        const bool inDevice = d != device_.end() && d->second.value == value;
        const bool inAccount = a != account.end() && a->second.value == value;
        // The device's entry is kept when it holds the merged value and the account has no
        // better-ranked entry of that same value. Its stamp and mark are copied to the account
        // with it.
        if (inDevice && (!inAccount || !Outranks(a->second, d->second))) {
            account[key] = d->second;
            continue;
        }
        Entry taken;
        if (inAccount) {
            // The account's whole entry is taken over, so both copies agree on stamp and mark too.
            taken = a->second;
        } else {  // a value neither holds supersedes both
            if (const auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
                Log::Warning("Cloud store: refused a non-finite float merged for \"" + key + "\"");
                continue;
            }
            taken.value = value;
            taken.written = engine_.UtcNow();
            // If the device holds 50, the account 80 and the merge gives 130, the new entry is
            // stamped at least a millisecond after both, even when this clock runs behind.
            if (d != device_.end()) taken.written = std::max(taken.written, d->second.written + 1e-3);
            if (a != account.end()) taken.written = std::max(taken.written, a->second.written + 1e-3);
        }
        device_[key] = taken;
        account[key] = std::move(taken);
        // Set even if only the stamp or mark differs, since the device file has to record that as
        // well.
        deviceChanged = true;
    }
    return deviceChanged;
}

void LocalCloudStore::Flush() {
    if (!dirty_) return;
    // A store with no file, or one that must not be overwritten, clears the flag without writing.
    // After a failed write the flag stays set, so the next end of frame tries again.
    if (!deviceFile_ || !deviceWritable_ || WriteStoreFile(*deviceFile_, device_)) dirty_ = false;
}

// Creates the account directory if needed and checks that it can be written. An account kept in
// memory is usable unless the script says otherwise.
bool LocalCloudStore::AccountUsable() const {
    if (script_.accountUnavailable) return false;
    if (!accountDir_) return true;
    std::error_code ec;
    std::filesystem::create_directories(*accountDir_, ec);
    return !ec && ::access(accountDir_->c_str(), W_OK) == 0;
}

// A user is returned in either case; an unusable account shows in the status and the empty id, not
// as nullopt.
std::optional<CloudUser> LocalCloudStore::ActiveUser() const {
    if (!AccountUsable()) return CloudUser{"", CloudAccountStatus::TemporarilyUnavailable};
    return CloudUser{accountDir_ ? accountDir_->string() : std::string("local"), CloudAccountStatus::Available};
}

void LocalCloudStore::Synchronize(SyncCallback done) {
    ++syncRequests_;
    // The request has been counted by now, but nothing is queued and the callback is not called.
    if (script_.answer == CloudScript::Answer::Never) return;
    // The queued task can outlive the store, so it holds only a weak reference and does nothing
    // once the store is gone.
    std::weak_ptr<bool> alive = alive_;
    auto answer = [this, alive, done = std::move(done)] {
        if (alive.expired()) return;
        // The wait for the lock is counted from the moment the answer runs, so a scripted delay
        // does not use it up.
        Answer(done, engine_.Time().unscaledTime + kAccountLockWait);
    };
    auto& queue = engine_.Service<MainLoopQueue>();
    if (script_.delaySeconds > 0)
        queue.PostAfter(script_.delaySeconds, std::move(answer));
    else
        queue.Post(std::move(answer), script_.delayFrames);
}

// Runs the merge and reports it. While the lock is busy it posts itself again with the same
// deadline, so retries do not extend the wait.
void LocalCloudStore::Answer(SyncCallback done, double lockDeadline) {
    auto result = Merge(lockDeadline);
    if (!result) {  // another install holds the account: try again next frame
        std::weak_ptr<bool> alive = alive_;
        engine_.Service<MainLoopQueue>().Post([this, alive, done = std::move(done), lockDeadline] {
            if (!alive.expired()) Answer(done, lockDeadline);
        });
        return;
    }
    // The callback comes last, after the merge is complete and its lock released, so it may read
    // the new values or ask for another synchronisation.
    if (done) done(*result);
}

// Does one synchronisation and returns its result, or nullopt if the lock is busy and the deadline
// has not passed. The early failures return before the device copy is touched, with no changed
// keys.
std::optional<CloudSyncResult> LocalCloudStore::Merge(double lockDeadline) {
    if (script_.answer == CloudScript::Answer::Fail) return CloudSyncResult{false, "synchronisation failed"};
    if (!AccountUsable()) return CloudSyncResult{false, "account unavailable"};
    // Installs sharing the account read, merge and write it one at a time,
    // so none writes over keys another has just added.
    std::optional<FileLock> lock;
    // The lock lives until the function returns, so it covers both the read and the write of the
    // account file.
    if (accountDir_) {
        lock.emplace(*accountDir_ / kLockFile);
        if (!lock->Held()) {
            if (lock->Busy() && engine_.Time().unscaledTime < lockDeadline) return std::nullopt;
            if (lock->Busy()) return CloudSyncResult{false, "the account is busy"};
            Log::Error("Cloud store: " + lock->Error());
            return CloudSyncResult{false, "cannot lock the account"};
        }
    }
    auto read = accountDir_ ? ReadStoreFile(*accountDir_ / kAccountFile) : std::optional<Map>(memoryAccount_);
    // An unreadable or newer account file ends the synchronisation here, before anything could be
    // written over it.
    if (!read) return CloudSyncResult{false, "cannot read the account"};
    Map account = std::move(*read);
    // Taken before any merging, for the comparison that fills changedKeys at the end.
    const Map before = device_;
    bool deviceChanged = false;
    // Groups come before single keys, because the loops below make both copies equal and would
    // leave a group nothing to merge. MergeGroup stands left of the || so that it runs for each
    // group even after one has reported a change.
    for (const auto& group : groups_) deviceChanged = MergeGroup(group, account) || deviceChanged;
    for (auto& [key, remote] : account) {
        auto it = device_.find(key);
        // The device takes entries it lacks and those that outrank its own. On a tie it keeps its
        // own.
        if (it == device_.end() || Outranks(remote, it->second)) {
            device_[key] = remote;
            deviceChanged = true;
        }
    }
    // The device copy now holds every key of both sides with the winning entry, so copying it over
    // makes the account equal to it.
    for (auto& [key, local] : device_) account[key] = local;
    if (deviceChanged) dirty_ = true;
    // The device file is written before the account. If the account write then fails, the merged
    // values are still on the device for the next synchronisation.
    Flush();
    CloudSyncResult result{true, ""};
    if (!accountDir_) {
        memoryAccount_ = std::move(account);
    } else if (!WriteStoreFile(*accountDir_ / kAccountFile, account)) {
        result = CloudSyncResult{false, "cannot write the account"};
    }
    // A write of the account that failed after the merge still leaves the
    // account's values in the device copy.
    result.changedKeys = ChangedValues(before, device_);
    return result;
}

}  // namespace Zorvik::Platform
