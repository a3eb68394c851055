#include "services/ads/AdsRuntime.h"

#include "platform/Engine.h"
#include "services/ads/AdsService.h"

namespace Zorvik::Utilities::Ads {

AdsRuntime::~AdsRuntime() {
    if (startHook) engine_.RemoveHook(startHook);
}

}  // namespace Zorvik::Utilities::Ads
