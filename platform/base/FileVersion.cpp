#include "platform/base/FileVersion.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Zorvik::Platform {

FileVersion ReadFileVersion(const nlohmann::json& doc, int current) {
    if (!doc.is_object()) return FileVersion::Damaged;
    const auto it = doc.find("version");
    if (it == doc.end() || !it->is_number_integer()) return FileVersion::Damaged;
    // Whole numbers beyond the signed range are unsigned; those are newer too.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(current))
        return FileVersion::Newer;
    const auto v = it->get<std::int64_t>();
    if (v == current) return FileVersion::Current;
    return v > current ? FileVersion::Newer : FileVersion::Damaged;
}

}  // namespace Zorvik::Platform
