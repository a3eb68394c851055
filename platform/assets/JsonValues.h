#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Math.h"

namespace Zorvik::Platform::JsonValues {

using Json = nlohmann::ordered_json;

// "a string", "an integer", ... for messages.
const char* Describe(const Json& j);

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels in 0..1.
bool ToColor(const Json& j, Color& out);
// [x, y].
bool ToVec2(const Json& j, Vec2& out);

// Reads and parses a JSON file (nested no deeper than JsonText::kMaxDepth).
// On failure `error` says why ("cannot read the file", "bad JSON: ...") and
// `out` is untouched.
bool ReadFile(const std::filesystem::path& file, Json& out, std::string& error);

}  // namespace Zorvik::Platform::JsonValues
