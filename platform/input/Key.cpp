/*
 * Converts characters to keys and keys to names by their position in the Key enum.
 */
#include "platform/input/Key.h"

#include <array>

namespace Zorvik::Platform {
namespace {

// Indexed by Key value, so the order must match the enum; a name left out would shift all those
// after it.
constexpr std::array<std::string_view, kKeyCount> kNames{
    "Unknown", "Escape", "Space", "Enter", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};

// Relies on letters and digits being consecutive in Key: 'c' gives A + 2, which is C.
Key Offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }

}  // namespace

Key KeyFromChar(char c) {
    if (c >= 'a' && c <= 'z') return Offset(Key::A, c - 'a');
    if (c >= 'A' && c <= 'Z') return Offset(Key::A, c - 'A');
    if (c >= '0' && c <= '9') return Offset(Key::Digit0, c - '0');
    return Key::Unknown;
}

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= kKeyCount) return kNames[0];
    return kNames[static_cast<std::size_t>(i)];
}

}  // namespace Zorvik::Platform
