#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Zorvik::Platform {

// What the "version" member of a stored JSON file says about it.
enum class FileVersion { Current, Newer, Damaged };

// Only a whole number is a version: "1", 1.0, true or a missing member make
// the file damaged, as does a number below `current` (at least 1).
FileVersion ReadFileVersion(const nlohmann::json& doc, int current);

}  // namespace Zorvik::Platform
