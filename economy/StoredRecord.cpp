/*
 * Parses stored text and picks typed members out of it, giving an empty optional for bad text, a
 * missing member or a wrong type, so that callers choose their own fallback.
 */
#include "economy/StoredRecord.h"

#include <limits>

#include "platform/base/JsonText.h"

namespace Zorvik::Features {

std::optional<StoredRecord::Json> StoredRecord::ParseObject(const std::string& text) {
    Json doc = Platform::JsonText::Parse<Json>(text);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

std::optional<std::int64_t> StoredRecord::Integer(const Json& object, const char* member) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // The parser keeps non-negative integers as unsigned, and a plain signed read of one past the
    // int64 range would wrap. 9223372036854775808 therefore comes back as 9223372036854775807.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return u > kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(u);
    }
    return it->get<std::int64_t>();
}

std::optional<bool> StoredRecord::Boolean(const Json& object, const char* member) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

}  // namespace Zorvik::Features
