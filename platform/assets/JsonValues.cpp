/*
 * Turns JSON values into engine types and files into JSON documents. The converters return false
 * for a value of the wrong shape or range and write `out` only on success, so a caller's default
 * survives a bad value. ReadFile keeps the same rule and adds a reason for the failure.
 */
#include "platform/assets/JsonValues.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/JsonText.h"

namespace Zorvik::Platform::JsonValues {

const char* Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        // Reached by the library's remaining kinds, binary and discarded values.
        default: return "an unreadable value";
    }
}

namespace {

bool HexDigit(char c, unsigned& out) {
    if (c >= '0' && c <= '9') out = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') out = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') out = static_cast<unsigned>(c - 'A' + 10);
    else return false;
    return true;
}

}  // namespace

bool ToColor(const Json& j, Color& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // Seven characters are '#' and six digits, nine add the two alpha digits; the length check
        // also makes s[0] valid.
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned v = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            unsigned d = 0;
            if (!HexDigit(s[i], d)) return false;
            // Each digit shifts the earlier ones up four bits: "#FF8000" ends as 0xFF8000. Eight
            // digits fill exactly 32 bits, so nothing is shifted out.
            v = (v << 4) | d;
        }
        out = Color::Hex(v, s.size() == 9);
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so a list of three channels gives an opaque colour.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            c[i] = j[i].get<float>();
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // refused too.
            if (!(c[i] >= 0.f && c[i] <= 1.f)) return false;
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    return false;
}

bool ToVec2(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    const Vec2 v(j[0].get<float>(), j[1].get<float>());
    // Checked after the narrowing: 1e300 is finite as a double but not as a float.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    out = v;
    return true;
}

bool ReadFile(const std::filesystem::path& file, Json& out, std::string& error) {
    // With an error code the query reports trouble by returning false instead of throwing, and a
    // folder is refused here as well.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "the file does not exist";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();  // an empty file sets failbit here; the parser reports it
    std::string why;
    Json doc = JsonText::Parse<Json>(text.str(), &why);
    if (doc.is_discarded()) {
        error = "bad JSON: " + why;
        return false;
    }
    out = std::move(doc);
    return true;
}

}  // namespace Zorvik::Platform::JsonValues
