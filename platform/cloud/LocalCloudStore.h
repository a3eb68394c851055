#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "platform/EngineFwd.h"
#include "platform/cloud/CloudKeyValueStore.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// What a test makes the next synchronisations do.
struct CloudScript {
    enum class Answer { Merge, Fail, Never };
    Answer answer = Answer::Merge;
    int delayFrames = 1;        // the answer comes this many frames later (at least 1)
    double delaySeconds = 0;    // and not before this much unscaled time
    bool accountUnavailable = false;
};

// The cloud store stand-in. The device copy is a JSON file in the player's
// data folder, written atomically at the end of each frame in which it
// changed; the account is a folder ("account.json" inside) that several
// installs may share. A synchronisation merges the two per key, the later
// write winning (the device on a tie), and writes both. A value the device
// holds only as a default never outranks one that was not, whatever their
// stamps (two defaults go by their stamps): the first write to a key it did
// not hold, of the default a read of that key was given, or a write as a
// default while the key held no saved value. An ordinary write that changes
// the value, or KeepAsSaved, makes it a saved value. The synchronisation
// reads and writes the account holding the lock file "account.json.lock"
// beside it, waiting for it over frames up to kAccountLockWait. A group of
// keys merged as one record (MergeAsOneRecord) is merged first: each key it
// names takes the entry of the copy that holds its merged value (both: the
// one that ranks first, as above), or a new one written now. Opening the
// store removes the temporary files of saves of either file that never
// finished. Without paths both live in memory. The account is available when
// its folder can be used. A synchronisation's result names the keys whose
// device value it replaced with the account's (one that failed to write the
// account after the merge too).
//
// File shape: {"version":1,"values":{"key":{"type":"int","value":3,"written":1767225600.5}}},
// one entry a line; an entry held only as a default also has "default":true
// (without it an entry reads as a saved value, as files before the mark do).
class LocalCloudStore final : public CloudKeyValueStore {
public:
    // How long a synchronisation waits for the account's lock (unscaled seconds).
    static constexpr double kAccountLockWait = 2.0;

    LocalCloudStore(Engine& engine, std::optional<std::filesystem::path> deviceFile,
                    std::optional<std::filesystem::path> accountDir);
    ~LocalCloudStore() override;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    void SetString(std::string_view key, std::string value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetStringAsDefault(std::string_view key, std::string value) override;
    void SetIntAsDefault(std::string_view key, std::int32_t value) override;
    void SetFloatAsDefault(std::string_view key, float value) override;
    void SetBoolAsDefault(std::string_view key, bool value) override;
    // A default loses its mark and takes the time of this call; a saved
    // value, a missing key or an entry of an unknown type is left as it is.
    void KeepAsSaved(std::string_view key) override;
    void MergeAsOneRecord(std::vector<std::string> keys, CloudRecordMerge merge) override;

    void Synchronize(SyncCallback done) override;
    std::optional<CloudUser> ActiveUser() const override;

    CloudScript& Script() { return script_; }
    int SyncRequests() const { return syncRequests_; }
    // Writes the device copy now if it changed.
    void Flush();

    // An entry of a type this version does not know, kept as written so a
    // merge hands it on unchanged.
    struct Foreign {
        std::string json;  // compact, "written" included
        bool operator==(const Foreign&) const = default;
    };
    using Value = std::variant<std::string, std::int32_t, float, bool, Foreign>;
    struct Entry {
        Value value;
        double written = 0;
        bool isDefault = false;  // only ever held as a default
    };
    using Map = std::map<std::string, Entry, std::less<>>;

private:
    enum class Origin { Saved, Default };
    void Put(std::string_view key, Value v, Origin origin);
    void PutFloat(std::string_view key, float value, Origin origin);
    template <class T>
    T Get(std::string_view key, T fallback) const;
    struct RecordGroup {
        std::vector<std::string> keys;
        CloudRecordMerge merge;
    };
    // Merges one group into both copies; whether the device's changed.
    bool MergeGroup(const RecordGroup& group, Map& account);
    bool AccountUsable() const;
    void Answer(SyncCallback done, double lockDeadline);
    // The merge with the account; nothing while another holds its lock and
    // the deadline has not passed.
    std::optional<CloudSyncResult> Merge(double lockDeadline);

    Engine& engine_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<std::filesystem::path> deviceFile_;
    std::optional<std::filesystem::path> accountDir_;
    Map device_;
    Map memoryAccount_;
    bool dirty_ = false;
    bool deviceWritable_ = true;  // false when the device file could not be read
    // The default each read of a key missing from the device copy was given.
    mutable std::map<std::string, Value, std::less<>> defaultsRead_;
    std::vector<RecordGroup> groups_;
    Subscription hook_;
    int syncRequests_ = 0;
    CloudScript script_;
};

}  // namespace Zorvik::Platform
