#pragma once

#include <string_view>

namespace Zorvik::Platform {

// Keyboard keys the game reads, independent of any backend's key codes.
enum class Key : unsigned char {
    Unknown,
    Escape, Space, Enter, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M,
    N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// 'a'..'z' (either case) and '0'..'9'; any other character gives Unknown.
Key KeyFromChar(char c);
// "Escape", "Space", "A", "Digit0", ...; "Unknown" for anything else.
std::string_view KeyName(Key key);

}  // namespace Zorvik::Platform
