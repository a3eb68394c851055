/*
 * Gives the slot a working client at construction, before any Install call.
 */
#include "platform/ads/AdsMediation.h"

#include "platform/ads/LocalAdsClient.h"

namespace Zorvik::Platform {

AdsMediation::AdsMediation(Engine& engine) : ProviderSlot(std::make_unique<LocalAdsClient>(engine, AdsMode::Fill)) {}

}  // namespace Zorvik::Platform
