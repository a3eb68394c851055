#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/EngineService.h"
#include "platform/routine/Routine.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"
#include "services/ads/AdBlocker.h"

namespace Zorvik::Utilities::Ads {

class AdsService;

// What the advert facade keeps for the life of the process (the engine).
// The completion stream exists from the start, so subscribers made before
// the service initialises are served too.
class AdsRuntime final : public Platform::EngineService {
public:
    explicit AdsRuntime(Platform::Engine& engine) : engine_(engine) {}
    ~AdsRuntime() override;

    Platform::Engine& engine() const { return engine_; }

    bool initialized = false;
    bool canServeAds = false;
    std::shared_ptr<AdsService> instance;  // the client's listener
    AdBlocker adBlocker;
    Platform::ReactiveValue<bool> isBannerShowing{false};
    std::set<std::string> activeBannerPlacements;
    int numOfInterstitialAdsShown = 0;
    Platform::Subject<std::string> onAdsComplete;
    Platform::Subject<std::string> onAdsNotCompleted;  // closed early or failed to show
    // At most one running chain of each kind per placement.
    std::map<std::string, Platform::RoutineHandle> bannerRetries;
    std::map<std::string, Platform::RoutineHandle> loadRetries;
    Platform::Subscription startHook;  // initialises the service once the first scene has loaded

private:
    Platform::Engine& engine_;
};

}  // namespace Zorvik::Utilities::Ads
