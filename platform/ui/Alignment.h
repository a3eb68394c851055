#pragma once

namespace Zorvik::Platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Where content sits in a box: text in its label, children in a layout.
struct Alignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    constexpr bool operator==(const Alignment&) const = default;

    // 0 at the left, 0.5 centred, 1 at the right.
    constexpr float HorizontalFactor() const {
        return horizontal == HorizontalAlign::Left ? 0.f : horizontal == HorizontalAlign::Center ? 0.5f : 1.f;
    }
    // 0 at the top, 0.5 in the middle, 1 at the bottom.
    constexpr float VerticalFactor() const {
        return vertical == VerticalAlign::Top ? 0.f : vertical == VerticalAlign::Middle ? 0.5f : 1.f;
    }
};

}  // namespace Zorvik::Platform
