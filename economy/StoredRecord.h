#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Zorvik::Features {

// Checked reads of the JSON records the economy keeps in the store: damaged
// text gives nothing instead of throwing.
class StoredRecord {
public:
    using Json = nlohmann::ordered_json;

    // The text as a JSON object, or nothing when it is not one.
    static std::optional<Json> ParseObject(const std::string& text);
    // An integer member (a huge one stops at the int64 range), or nothing
    // when it is absent or not an integer.
    static std::optional<std::int64_t> Integer(const Json& object, const char* member);
    // A boolean member, or nothing.
    static std::optional<bool> Boolean(const Json& object, const char* member);
};

}  // namespace Zorvik::Features
