#include "services/ads/AdsRuntime.h"

#include "services/ads/AdsService.h"

namespace Zorvik::Utilities::Ads {

// Here, where AdsService is complete.
AdsRuntime::~AdsRuntime() = default;

}  // namespace Zorvik::Utilities::Ads
