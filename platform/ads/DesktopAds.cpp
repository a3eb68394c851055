/*
 * Puts a new local client in the given mode into the engine's mediation slot, then logs the mode
 * by its text name.
 */
#include "platform/ads/DesktopAds.h"

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"

namespace Zorvik::Platform {

void DesktopAds::Install(Engine& engine, AdsMode mode) {
    engine.Service<AdsMediation>().Install(std::make_unique<LocalAdsClient>(engine, mode));
    Log::Info("Adverts: local stand-in, " + std::string(AdsModeName(mode)));
}

}  // namespace Zorvik::Platform
