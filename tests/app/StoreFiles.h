#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace Zorvik::Testing {

// The pointer scripts beside this file.
inline const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path();
inline constexpr long long kDay = 86'400;

// Now and today's 00:00 UTC, in Unix seconds.
inline long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
inline long long Today() { return NowSeconds() / kDay * kDay; }

// A JSON file the game wrote; a discarded value when it is missing or not JSON.
inline nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}), nullptr, false);
}

// The entries of a cloud store file (device copy or account), by key.
inline nlohmann::json StoreEntries(const std::filesystem::path& file) {
    const nlohmann::json doc = ReadJsonFile(file);
    return doc.is_object() && doc.contains("values") && doc["values"].is_object() ? doc["values"]
                                                                                  : nlohmann::json::object();
}

// The value of `key` among store entries, or null.
inline nlohmann::json EntryValue(const nlohmann::json& entries, const std::string& key) {
    return entries.contains(key) ? entries[key]["value"] : nlohmann::json();
}

// A store entry saved by play at `written`.
inline nlohmann::json Played(const char* type, const nlohmann::json& value, long long written) {
    return nlohmann::json{{"type", type}, {"value", value}, {"written", written}};
}

// Adds (or replaces) entries of a store file, making the file if need be.
inline void AddEntries(const std::filesystem::path& file, const nlohmann::json& entries) {
    nlohmann::json doc = ReadJsonFile(file);
    if (!doc.is_object()) doc = nlohmann::json{{"version", 1}, {"values", nlohmann::json::object()}};
    for (const auto& [key, entry] : entries.items()) doc["values"][key] = entry;
    std::ofstream(file) << doc.dump() << '\n';
}

// A whole second as the daily reward saves a date: 2026-01-01T01:00:00.0000000Z.
inline std::string DateText(long long unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.0000000Z", &utc);
    return text;
}

}  // namespace Zorvik::Testing
