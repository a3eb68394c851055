#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Zorvik::Platform {

// Typed key/value store for player settings. Ints, floats and strings share one
// key space; reading a key as another type than it holds gives the default.
//
// A file-backed store keeps everything in one JSON file:
//
//   {
//     "version": 1,
//     "values": {
//       "audio.volume": {"type": "float", "value": 0.8},
//       "player.name": {"type": "string", "value": "Ada"},
//       "video.width": {"type": "int", "value": 1280}
//     }
//   }
//
// Floats are written as the shortest decimal that reads back to the same float.
// Strings are UTF-8; invalid sequences are written as U+FFFD.
//
// Loading: first the temporary files of saves that never finished are
// removed (TextFile::RemoveStaleTemps). A missing file is an empty store. A file that is not valid JSON, has
// another top-level shape or no whole-number version of this or a later
// format is renamed to "<file>.damaged-<unix seconds>", reported as an error,
// and the store starts empty. A file of a later format is left as it is,
// reported once, and the store runs on defaults in memory: nothing is written
// over it. Single entries that are not {"type","value"} pairs of a known type
// with a value of that type are skipped with a warning.
//
// Writing goes to TempPathFor(file), is fsynced, then renamed over the file, so
// the file is always either the old or the new version. A failed write logs an
// error and leaves the store dirty; the next flush tries again. Nothing is
// written on destruction: the owner calls FlushIfDirty.
class Preferences {
public:
    static constexpr int kFileVersion = 1;

    // Never touches disk; Save and FlushIfDirty only clear the dirty flag.
    static Preferences InMemory();
    // Loads `file` now; writes create its parent directory when needed.
    static Preferences AtPath(std::filesystem::path file);
    static std::filesystem::path TempPathFor(const std::filesystem::path& file);

    Preferences(Preferences&&) noexcept = default;
    Preferences& operator=(Preferences&&) noexcept = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() = default;

    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // Non-finite values cannot be stored in JSON: they are refused with a warning.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes now, dirty or not (nothing over a newer version's file). Returns false
    // (and stays dirty) when the write failed.
    bool Save();
    // True when something changed since the last successful write. Setting a
    // key to the value it already holds changes nothing.
    bool IsDirty() const { return dirty_; }
    // Writes only when dirty. Returns true when the store is clean afterwards.
    bool FlushIfDirty();

    const std::optional<std::filesystem::path>& File() const { return file_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    explicit Preferences(std::optional<std::filesystem::path> file);
    void Put(std::string_view key, Value value);
    void Load();
    void MoveAside(std::string_view reason);
    bool Write();

    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> file_;
    bool keepFile_ = false;  // written by a newer version: never overwritten
    bool dirty_ = false;
};

}  // namespace Zorvik::Platform
