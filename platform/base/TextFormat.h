#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Zorvik::Platform {

// Composite formatting for game texts: Format("{0} of {1:N0} gold", a, b).
//
//   {i}      argument i. Integers print plainly; floats and doubles print the
//            shortest text that reads back as the same value (a float uses its
//            own shortest form: 0.1f prints "0.1"). Scientific notation, as in
//            "1E-07" or "1.5E+20", is used when the decimal exponent is below -4
//            or at least 15 for a double / 7 for a float. Negative zero prints
//            as "0"; NaN and infinities as "NaN", "Infinity", "-Infinity".
//   {i:Dn}   integer with at least n digits, zero-padded after the sign.
//   {i:Nn}   n decimals (default 2) with ',' between thousands.
//   {i:Fn}   n decimals (default 2).
//   {{ }}    literal braces.
//
// Specifier letters may be lower case; n is 0..999. Strings ignore specifiers.
// Rounding works on the shortest decimal text of the value, halves away from
// zero: 2.5 -> "3", 0.125 -> "0.13", 2.675 -> "2.68". A result that rounds to
// zero drops its minus sign.
//
// A placeholder that cannot be filled (bad index, missing argument, unknown or
// unsuitable specifier, unmatched brace) stays in the text as written and a
// warning is logged.
class TextFormat {
public:
    // One argument; string arguments are viewed, not copied, for the call.
    class Arg {
    public:
        using Variant = std::variant<std::int64_t, double, float, std::string_view>;

        Arg(int v) : value_(std::in_place_type<std::int64_t>, v) {}
        Arg(long v) : value_(std::in_place_type<std::int64_t>, v) {}
        Arg(long long v) : value_(std::in_place_type<std::int64_t>, v) {}
        Arg(double v) : value_(std::in_place_type<double>, v) {}
        Arg(float v) : value_(std::in_place_type<float>, v) {}
        Arg(const char* v) : value_(std::in_place_type<std::string_view>, v ? v : "") {}
        Arg(const std::string& v) : value_(std::in_place_type<std::string_view>, v) {}
        Arg(std::string_view v) : value_(std::in_place_type<std::string_view>, v) {}
        // Would otherwise print as numbers.
        Arg(bool) = delete;
        Arg(char) = delete;

        const Variant& Value() const { return value_; }

    private:
        Variant value_;
    };

    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        const std::array<Arg, sizeof...(Args)> list{Arg(args)...};
        return FormatArgs(pattern, list);
    }

    static std::string FormatArgs(std::string_view pattern, std::span<const Arg> args);
};

}  // namespace Zorvik::Platform
