#pragma once

#include "platform/ProviderSlot.h"
#include "platform/ads/IAdsMediationClient.h"

namespace Zorvik::Platform {

// Holds the engine's advert mediation client. Until another is installed it
// is a LocalAdsClient in fill mode.
class AdsMediation final : public ProviderSlot<IAdsMediationClient> {
public:
    explicit AdsMediation(Engine& engine);
};

}  // namespace Zorvik::Platform
