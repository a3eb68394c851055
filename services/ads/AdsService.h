#pragma once

#include <functional>
#include <string>

#include "platform/EngineFwd.h"
#include "platform/ads/IAdsListener.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Observable.h"
#include "services/ads/AdBlocker.h"

namespace Zorvik::Platform {
class IAdsMediationClient;
}

namespace Zorvik::Utilities::Ads {

// The game's only door to the advert mediation client (AdsMediation): banners,
// interstitials and rewarded adverts by placement name, OnAdsComplete, the
// stream of the placements whose advert was watched to its end, and
// OnAdsNotCompleted, those whose showing ended otherwise (closed early or
// failed to show).
//
// A rewarded flow subscribes to OnAdsComplete filtered on its own placement
// (bound to its lifetime), calls ShowAds(placement) and grants when its
// placement arrives (RewardedAdRequest also ends the wait of one that asked
// when its showing does not complete). Every show that ends, completed,
// skipped or failed, asks the client to load the placement again.
//
// Static operations act on the current engine's AdsRuntime; everything runs
// on the main thread.
class AdsService final : public Platform::IAdsListener {
public:
    // Once; later calls do nothing. Registers the listener, then initialises
    // the client with its consent-form provider. Without one nothing is ever
    // served in this run.
    static void Initialize();
    // Runs Initialize once the engine's first scene has loaded (at the start
    // of the next frame).
    static void InitializeAfterFirstSceneLoad(Platform::Engine& engine);
    // Drops the pending InitializeAfterFirstSceneLoad.
    static void Cleanup();

    static Platform::Observable<std::string> OnAdsComplete();
    static Platform::Observable<std::string> OnAdsNotCompleted();

    // An empty placement does nothing at all. Blocked banners are dropped;
    // a banner the client refuses is retried every 5 s (7 tries) with
    // `needRetry`, at most one chain per placement.
    static void ShowBanner(const std::string& placement, bool needRetry);
    // Also ends the placement's retries.
    static void HideBanner(const std::string& placement, bool destroy);
    static void HideAllActiveBanners(bool destroy);
    // Only once the client has initialised and when the blocker allows.
    static void ShowInterstitialAds(const std::string& placement);
    // A rewarded advert; with `needConfirm` the watch-advert popup asks first
    // (true then). False when it could not be asked for (ShowRewardAds).
    static bool ShowAds(const std::string& placement, bool needConfirm = false,
                        std::function<void()> cancelMethod = {});
    // Asks the client to show the rewarded advert when it can be served and
    // is ready; otherwise the toast kNetworkErrorToast, and false.
    static bool ShowRewardAds(const std::string& placement);
    // Publishes `placement` on OnAdsComplete without showing anything.
    static void ForceComplete(const std::string& placement);
    static bool CanShowAds(const std::string& placement);
    static bool IsBannerShowing();
    // Interstitial requests passed to the client in this run.
    static int NumOfInterstitialAdsShown();
    static AdBlocker& GetAdBlocker();

    static constexpr const char* kNetworkErrorToast = "Network error! Please try again later";
    static constexpr double kBannerRetryInterval = 5;
    static constexpr double kBannerRetryTimeout = 31;
    static constexpr double kLoadRetryDelay = 5;

    // IAdsListener
    void OnInitialisationComplete() override;
    void OnInitialisationFail(const Platform::AdError& error) override;
    int CallbackOrder() const override { return 0; }
    void OnLoadAdComplete(const std::string& placement) override;
    void OnLoadAdFail(const std::string& placement, const Platform::AdError& error) override;
    void OnShowAdStart(const std::string&) override {}
    void OnShowAdClick(const std::string&) override {}
    void OnShowAdComplete(const std::string& placement, Platform::AdShowResult result) override;
    void OnShowAdFail(const std::string& placement, const Platform::AdError& error) override;
    void OnAdImpressionRecorded(const std::string&) override {}
    void OnAdPaid(const std::string&, const Platform::AdPayment&) override {}
    void OnAdReward(const std::string&, const Platform::AdReward&) override {}

private:
    static Platform::IAdsMediationClient& Client();
    static bool TryShowBanner(const std::string& placement);
    static Platform::Routine BannerRetry(std::string placement);
    static Platform::Routine LoadRetry(std::string placement);
};

}  // namespace Zorvik::Utilities::Ads
