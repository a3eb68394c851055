/*
 * Converts advert modes to text and back. Matching is exact, so "Fill" with a capital gives
 * nothing.
 */
#include "platform/ads/AdsMode.h"

namespace Zorvik::Platform {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "fill") return AdsMode::Fill;
    if (text == "nofill") return AdsMode::NoFill;
    if (text == "offline") return AdsMode::Offline;
    return std::nullopt;
}

std::string_view AdsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fill: return "fill";
        case AdsMode::NoFill: return "nofill";
        case AdsMode::Offline: return "offline";
    }
    // Reached only by a value outside the enumerators.
    return "fill";
}

}  // namespace Zorvik::Platform
