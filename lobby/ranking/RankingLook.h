/*
 * Holds the constants shared by the ranking rows, the screen's layout and the list's height
 * calculation, plus the choice of badge colour by rank.
 */
#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace Emberlane {

// The ranking screen's colours and sizes (canvas units).
struct RankingLook {
    static constexpr Zorvik::Platform::Color kInk = Zorvik::Platform::Color::Hex(0x4A3657);
    static constexpr Zorvik::Platform::Color kPanel = Zorvik::Platform::Color::Hex(0xFFF6E6);
    static constexpr Zorvik::Platform::Color kWell = Zorvik::Platform::Color::Hex(0xF3E2C7);
    static constexpr Zorvik::Platform::Color kRow = Zorvik::Platform::Color::Hex(0xFFFFFF);
    static constexpr Zorvik::Platform::Color kMine = Zorvik::Platform::Color::Hex(0xFFD66B);
    static constexpr Zorvik::Platform::Color kRibbon = Zorvik::Platform::Color::Hex(0xFF8A1F);
    static constexpr Zorvik::Platform::Color kScore = Zorvik::Platform::Color::Hex(0xE0631A);
    static constexpr float kRowHeight = 124;
    // Also used as the padding at both ends of the list, so eight rows take 9 * 14 + 8 * 124 =
    // 1118 units and seven take 980.
    static constexpr float kRowSpacing = 14;
    static constexpr float kWellRadius = 36;

    // Ranks 1 to 3 have their own colours; rank 4, and the 0 passed for a row without a model,
    // share the default.
    static Zorvik::Platform::Color BadgeColor(std::int64_t rank) {
        switch (rank) {
            case 1: return Zorvik::Platform::Color::Hex(0xF5B800);
            case 2: return Zorvik::Platform::Color::Hex(0xB8C2CC);
            case 3: return Zorvik::Platform::Color::Hex(0xD98C4A);
            default: return Zorvik::Platform::Color::Hex(0xB9A6D3);
        }
    }
};

}  // namespace Emberlane
