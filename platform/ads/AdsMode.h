#pragma once

#include <optional>
#include <string_view>

namespace Zorvik::Platform {

// How the local advert stand-in behaves: every advert fills, none fills, or
// the network is down (initialisation and loads fail).
enum class AdsMode { Fill, NoFill, Offline };

// "fill", "nofill" or "offline"; nothing for any other text.
std::optional<AdsMode> ParseAdsMode(std::string_view text);
std::string_view AdsModeName(AdsMode mode);

}  // namespace Zorvik::Platform
