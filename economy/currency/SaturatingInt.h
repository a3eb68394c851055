#pragma once

#include <cstdint>
#include <limits>

namespace Zorvik::Features {

// Whole-number sums of amounts held as int: a result beyond the int range
// stops at its end instead of wrapping.
inline int ClampToInt(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}
inline int SaturatingAdd(int a, int b) { return ClampToInt(std::int64_t{a} + b); }
inline int SaturatingSub(int a, int b) { return ClampToInt(std::int64_t{a} - b); }
inline int SaturatingNegate(int a) { return ClampToInt(-std::int64_t{a}); }

}  // namespace Zorvik::Features
