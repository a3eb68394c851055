#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace Zorvik::Testing {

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

}  // namespace Zorvik::Testing
