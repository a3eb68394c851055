#include "platform/ads/AdsMediation.h"

#include "platform/ads/LocalAdsClient.h"

namespace Zorvik::Platform {

AdsMediation::AdsMediation(Engine& engine) : client_(std::make_unique<LocalAdsClient>(engine, AdsMode::Fill)) {}

AdsMediation::~AdsMediation() = default;

}  // namespace Zorvik::Platform
