#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Zorvik::Platform {

// Checked parsing of JSON that comes from outside the program: saved files,
// the asset catalog, data assets and the level table.
namespace JsonText {

// The deepest nesting of lists and objects any file we read may hold.
inline constexpr int kMaxDepth = 64;

// Whether no list or object in the text lies deeper than `maxDepth` (the
// outermost one is at depth 1). Brackets inside strings do not count. Exact
// for valid JSON; on broken text the parser fails anyway.
bool NestsWithin(std::string_view text, int maxDepth = kMaxDepth);

// The parsed text, or a discarded value when it is not JSON or nests deeper
// than kMaxDepth; `error` (when given) then says why. Never throws.
template <class Json>
Json Parse(std::string_view text, std::string* error = nullptr) {
    if (!NestsWithin(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return Json(Json::value_t::discarded);
    }
}

}  // namespace JsonText
}  // namespace Zorvik::Platform
