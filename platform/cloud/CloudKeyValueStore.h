#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zorvik::Platform {

enum class CloudAccountStatus { Available, NoAccount, Restricted, CouldNotDetermine, TemporarilyUnavailable };

struct CloudUser {
    std::string id;
    CloudAccountStatus status = CloudAccountStatus::CouldNotDetermine;
};

struct CloudSyncResult {
    CloudSyncResult() = default;
    CloudSyncResult(bool ok, std::string why) : success(ok), error(std::move(why)) {}

    bool success = false;
    std::string error;
    // The keys whose value on the device the synchronisation replaced with
    // the account's, even when it failed after that: what anyone who read
    // them before must read again.
    std::set<std::string, std::less<>> changedKeys;
};

// The values one copy of the store holds under a group of keys; a key it
// lacks, or holds as a type this version does not know, is absent.
using CloudValue = std::variant<std::string, std::int32_t, float, bool>;
using CloudRecord = std::map<std::string, CloudValue, std::less<>>;
// Merges the device's and the account's values of a group of keys into the
// values both copies take.
using CloudRecordMerge = std::function<CloudRecord(const CloudRecord& device, const CloudRecord& account)>;

// A key/value store kept on the device and synchronised with the player's
// cloud account. Getters and setters act on the device copy at once.
// Synchronize answers once per request, on a later frame, on the main loop.
class CloudKeyValueStore {
public:
    using SyncCallback = std::function<void(const CloudSyncResult&)>;

    virtual ~CloudKeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // A missing key, or one holding another type, reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    // The same for a value that play did not set (a fresh record, a draw, a
    // day's bookkeeping): a store that tells such values from saved ones in
    // a merge keeps it as a default while the device holds no saved value
    // under the key. A store that does not just sets it.
    virtual void SetStringAsDefault(std::string_view key, std::string value) { SetString(key, std::move(value)); }
    virtual void SetIntAsDefault(std::string_view key, std::int32_t value) { SetInt(key, value); }
    virtual void SetFloatAsDefault(std::string_view key, float value) { SetFloat(key, value); }
    virtual void SetBoolAsDefault(std::string_view key, bool value) { SetBool(key, value); }
    // The value held under `key` counts from now as one play set, as when
    // play changed another part of the record it belongs to.
    virtual void KeepAsSaved(std::string_view /*key*/) {}
    // From now on a synchronisation that finds the two copies holding
    // different values under `keys` merges them as one record by `merge`:
    // both copies take the merged value of each key it names; a key it leaves
    // out merges on its own, as every other key does. A store that does not
    // merge copies ignores it.
    virtual void MergeAsOneRecord(std::vector<std::string> /*keys*/, CloudRecordMerge /*merge*/) {}

    virtual void Synchronize(SyncCallback done) = 0;
    // The signed-in user of the account, if any.
    virtual std::optional<CloudUser> ActiveUser() const = 0;
};

}  // namespace Zorvik::Platform
