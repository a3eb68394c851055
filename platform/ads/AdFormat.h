/*
 * Sorts adverts into the three kinds the client treats differently.
 */
#pragma once

namespace Zorvik::Platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

}  // namespace Zorvik::Platform
