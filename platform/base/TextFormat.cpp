/*
 * Expands placeholders such as "{0}" or "{1:F2}" in a pattern. FormatArgs copies the plain text
 * and hands the inside of each pair of braces to FormatItem, which picks the argument and parses
 * the specifier. Most numbers are first turned into a Decimal, so that rounding and layout work on
 * decimal digits and are the same for integers, floats and doubles. A placeholder that cannot be
 * formatted stays in the output as written and is logged, so a bad pattern still yields text.
 */
#include "platform/base/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

constexpr int kMaxPrecision = 999;

// A finite number as 0.d1d2d3... x 10^point; no trailing zeros, and no digits for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 1200 is digits "12" with point 4; 0.05 is digits "5" with point -1.
    int point = 0;
};

struct Specifier {
    char kind = 'G';  // G (general), D, N or F
    // -1 means no precision was given: N and F then use two decimals, and D adds no zeros.
    int precision = -1;
};

Decimal IntegerDecimal(std::int64_t v) {
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude 2^63 does
    // not fit the signed type.
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    Decimal d{v < 0, magnitude == 0 ? std::string() : std::to_string(magnitude), 0};
    // Taken before the trailing zeros go: 4500 needs point 4, although only "45" is kept.
    d.point = static_cast<int>(d.digits.size());
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Shortest round-trip digits of a finite float or double, in its own precision.
template <class T>
Decimal FloatDecimal(T v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));  // e.g. "-4.55e+01"
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    const bool negativeExponent = text[i + 1] == '-';
    int exponent = 0;
    // Starts after the exponent's sign, because from_chars does not accept a '+'.
    std::from_chars(text.data() + i + 2, text.data() + text.size(), exponent);
    // Scientific form has one digit before the dot and Decimal has none, hence the + 1.
    // "-4.55e+01" becomes digits "455" with point 2.
    d.point = (negativeExponent ? -exponent : exponent) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Negative zero prints like plain zero.
    if (d.digits.empty()) d.negative = false;
    return d;
}

void GroupThousands(std::string& integer) {
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping at 0 avoids a leading comma.
    for (auto i = static_cast<std::ptrdiff_t>(integer.size()) - 3; i > 0; i -= 3) integer.insert(static_cast<std::size_t>(i), 1, ',');
}

// Rounds half away from zero to `decimals` places and lays the number out.
std::string Fixed(Decimal d, int decimals, bool group) {
    // Index of the first digit to drop. Rounding sees the shortest decimal digits, not the binary
    // value, so 2.675 to two places gives 2.68.
    const int keep = d.point + decimals;
    if (keep < static_cast<int>(d.digits.size())) {
        // A negative `keep` means the first dropped place is a zero left of the stored digits, so
        // nothing rounds up: 0.004 to one place has point -2 and keep -1.
        const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
        if (up) {
            auto i = static_cast<std::ptrdiff_t>(d.digits.size()) - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                // The carry ran past the first digit. 9.99 to one place keeps "99", which turns
                // into "00" and then "100" with point 2, giving 10.0.
                d.digits.insert(0, 1, '1');
                ++d.point;
            }
        }
    }
    // Places outside the stored digits are zeros. This supplies both the stripped trailing zeros
    // and those after the dot in 0.05, where the index starts at -1.
    const auto digitAt = [&](int index) {
        return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
    };
    std::string integer;
    for (int k = 0; k < d.point; ++k) integer += digitAt(k);
    if (integer.empty()) integer = "0";
    if (group) GroupThousands(integer);
    std::string out;
    // The sign is decided after rounding, so -0.001 to two places gives "0.00" without a minus.
    if (d.negative && d.digits.find_first_not_of('0') != std::string::npos) out += '-';
    out += integer;
    if (decimals > 0) {
        out += '.';
        for (int k = 0; k < decimals; ++k) out += digitAt(d.point + k);
    }
    return out;
}

std::string General(const Decimal& d, int scientificFrom) {
    if (d.digits.empty()) return "0";
    const int exponent = d.point - 1;
    const int length = static_cast<int>(d.digits.size());
    // Asks for exactly as many decimals as there are digits, so Fixed does not round here. 0.0001
    // stays in this form, while 0.00001 becomes "1E-05".
    if (exponent >= -4 && exponent < scientificFrom) return Fixed(d, std::max(0, length - d.point), false);
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (length > 1) out += "." + d.digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::optional<Specifier> ParseSpecifier(std::string_view text) {
    Specifier spec;
    // No specifier means the general form.
    if (text.empty()) return spec;
    const char kind = text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
    if (kind != 'D' && kind != 'N' && kind != 'F') return std::nullopt;
    spec.kind = kind;
    const std::string_view digits = text.substr(1);
    if (digits.empty()) return spec;
    if (digits.size() > 3) return std::nullopt;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), spec.precision);
    // The number must reach the end of the specifier, so "F2x" is refused.
    if (ec != std::errc() || end != digits.data() + digits.size() || spec.precision > kMaxPrecision) return std::nullopt;
    return spec;
}

std::string FormatInteger(std::int64_t v, Specifier spec) {
    const Decimal d = IntegerDecimal(v);
    switch (spec.kind) {
        case 'D': {
            const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            std::string digits = std::to_string(magnitude);
            // The precision counts digits without the sign: -42 with D5 gives "-00042".
            if (static_cast<int>(digits.size()) < spec.precision) digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
            return v < 0 ? "-" + digits : digits;
        }
        case 'N': return Fixed(d, spec.precision < 0 ? 2 : spec.precision, true);
        case 'F': return Fixed(d, spec.precision < 0 ? 2 : spec.precision, false);
        default: return Fixed(d, 0, false);
    }
}

// Keeps the argument's own type, because widening a float first would print 0.1f as
// 0.10000000149011612.
template <class T>
std::optional<std::string> FormatFloat(T v, Specifier spec) {
    // FormatItem turns this empty result into its message about needing an integer.
    if (spec.kind == 'D') return std::nullopt;
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    const Decimal d = FloatDecimal(v);
    switch (spec.kind) {
        case 'N': return Fixed(d, spec.precision < 0 ? 2 : spec.precision, true);
        case 'F': return Fixed(d, spec.precision < 0 ? 2 : spec.precision, false);
        // A float switches to scientific form from 10^7 and a double from 10^15: the float 1234567
        // prints in full, 12345678 as 1.2345678E+07.
        default: return General(d, std::is_same_v<T, float> ? 7 : 15);
    }
}

// Formats the text between the braces of one placeholder; nullopt with `error` set when it cannot.
std::optional<std::string> FormatItem(std::string_view body, std::span<const TextFormat::Arg> args, std::string& error) {
    const std::size_t colon = body.find(':');
    const std::string_view indexText = body.substr(0, colon);
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (indexText.empty() || indexText.size() > 6 || ec != std::errc() || end != indexText.data() + indexText.size()) {
        error = "not an argument index";
        return std::nullopt;
    }
    if (index >= args.size()) {
        error = "no argument " + std::to_string(index) + " (" + std::to_string(args.size()) + " given)";
        return std::nullopt;
    }
    const auto spec = ParseSpecifier(colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1));
    const auto& value = args[index].Value();
    // Returned before `spec` is checked, so a string argument ignores its specifier, even an
    // unknown one.
    if (const auto* s = std::get_if<std::string_view>(&value)) return std::string(*s);
    if (!spec) {
        error = "unknown format specifier";
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (const auto* i = std::get_if<std::int64_t>(&value)) text = FormatInteger(*i, *spec);
    if (const auto* d = std::get_if<double>(&value)) text = FormatFloat(*d, *spec);
    if (const auto* f = std::get_if<float>(&value)) text = FormatFloat(*f, *spec);
    if (!text) error = "specifier needs an integer argument";
    return text;
}

void Warn(std::string_view pattern, std::string_view item, std::string_view why) {
    Log::Warning("TextFormat: left \"" + std::string(item) + "\" as is in \"" + std::string(pattern) + "\": " + std::string(why));
}

}  // namespace

std::string TextFormat::FormatArgs(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        // Without another brace, the count is cut off at the end of the pattern and the whole rest
        // is copied.
        out.append(pattern.substr(i, brace - i));
        if (brace == std::string_view::npos) break;
        i = brace;
        const char c = pattern[i];
        // "{{0}}" therefore comes out as the literal text {0}.
        if (i + 1 < pattern.size() && pattern[i + 1] == c) {  // "{{" or "}}"
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            Warn(pattern, "}", "unmatched '}'");
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = pattern.find_first_of("{}", i + 1);
        // Only the lone brace is copied and scanning resumes right behind it, so the placeholder
        // in "{a {0}" is still expanded.
        if (close == std::string_view::npos || pattern[close] == '{') {
            Warn(pattern, "{", "unmatched '{'");
            out += c;
            ++i;
            continue;
        }
        const std::string_view item = pattern.substr(i, close - i + 1);
        std::string error;
        if (auto text = FormatItem(item.substr(1, item.size() - 2), args, error)) {
            out += *text;
        } else {
            Warn(pattern, item, error);
            out += item;
        }
        // Continues behind the placeholder in the pattern; inserted text is not scanned, so braces
        // inside an argument come out unchanged.
        i = close + 1;
    }
    return out;
}

}  // namespace Zorvik::Platform
