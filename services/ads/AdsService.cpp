/*
 * Passes advert requests to the mediation client and turns the client's callbacks into state and
 * events. The lasting state, such as the serving flag, the active banners, the retry handles and
 * the two result streams, lives in AdsRuntime; the listener object itself holds none. Initialize
 * registers that listener, and its callbacks open or close serving, publish how a showing ended
 * and ask for the next load. Retries run as routines on the engine's persistent host.
 */
#include "services/ads/AdsService.h"

#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/ads/AdsMediation.h"
#include "services/ads/AdsRuntime.h"
#include "services/notify/NotifyPopupManager.h"
#include "platform/SceneManager.h"
#include "platform/routine/RoutineScheduler.h"

namespace Zorvik::Utilities::Ads {

using namespace Platform;

namespace {

AdsRuntime& Runtime() { return Engine::Current().Service<AdsRuntime>(); }

}  // namespace

IAdsMediationClient& AdsService::Client() { return Engine::Current().Service<AdsMediation>().Client(); }

void AdsService::Initialize() {
    auto& rt = Runtime();
    if (rt.initialized) return;
    // Set before the steps that can fail, so a run without a consent form provider is not tried
    // again.
    rt.initialized = true;
    rt.numOfInterstitialAdsShown = 0;
    rt.instance = std::make_shared<AdsService>();
    rt.adBlocker.Initialize();
    Log::Info("Try to initialize ads service");

    auto& client = Client();
    // The listener goes in before the client starts, so that OnInitialisationComplete, the one
    // place that sets canServeAds to true, is not missed.
    client.RegisterListener(rt.instance);
    auto provider = client.ConsentFormProvider();
    if (!provider) {
        Log::Error("No consent form provider available: adverts cannot be served in this run");
        return;
    }
    client.Initialize(std::move(provider), [](const std::optional<AdError>& error) {
        if (error) Log::Error(error->description);
    });
}

void AdsService::InitializeAfterFirstSceneLoad(Engine& engine) {
    auto& rt = engine.Service<AdsRuntime>();
    // Runs in the input phase of each frame and does nothing until the active scene has a name;
    // then it removes itself and initialises.
    rt.startHook = engine.AddHook(Engine::Phase::Input, Platform::HookOrder::kGameStart, [&engine, &rt] {
        if (engine.Scenes().ActiveScene().name.empty()) return;
        rt.startHook.Dispose();
        Initialize();
    });
}

void AdsService::Cleanup() {
    Runtime().startHook.Dispose();
}

Observable<std::string> AdsService::OnAdsComplete() { return Runtime().onAdsComplete.AsObservable(); }

Observable<std::string> AdsService::OnAdsNotCompleted() { return Runtime().onAdsNotCompleted.AsObservable(); }

// A banner counts as showing once the client returns content that is showing or about to show;
// otherwise the state stays untouched and the caller may retry.
bool AdsService::TryShowBanner(const std::string& placement) {
    auto content = Client().Show(placement);
    if (!content || !content->IsShowingOrWillShow()) return false;
    auto& rt = Runtime();
    rt.isBannerShowing.SetValue(true);
    rt.activeBannerPlacements.insert(placement);
    return true;
}

void AdsService::ShowBanner(const std::string& placement, bool needRetry) {
    if (placement.empty()) return;
    auto& rt = Runtime();
    if (!rt.adBlocker.ShouldShowAds()) {
        Log::Info("Banner ad is blocked by blocker.");
        return;
    }
    if (TryShowBanner(placement)) return;
    Log::Info("Banner ad is not ready " + placement);
    if (!needRetry) return;
    // A new placement gets an empty handle here, which counts as not running. A finished chain's
    // handle stays in the map and is replaced by the next one.
    auto& running = rt.bannerRetries[placement];
    if (running.IsRunning()) return;
    running = rt.engine().PersistentHost().Start(BannerRetry(placement));
}

// The placement is taken by value so that it lives in the coroutine frame; a reference could
// dangle after the first wait.
Routine AdsService::BannerRetry(std::string placement) {
    double remaining = kBannerRetryTimeout;
    // Waits first, as ShowBanner has just tried. `remaining` goes 31, 26, 21, 16, 11, 6, 1, -4,
    // which makes 7 tries, the last after 35 seconds.
    while (remaining > 0) {
        co_await Wait::SecondsRealtime(kBannerRetryInterval);
        remaining -= kBannerRetryInterval;
        if (TryShowBanner(placement)) co_return;
    }
}

void AdsService::HideBanner(const std::string& placement, bool destroy) {
    if (placement.empty()) return;
    auto& rt = Runtime();
    // The retry chain is stopped first; left running, it could bring back the banner that is being
    // hidden.
    if (auto it = rt.bannerRetries.find(placement); it != rt.bannerRetries.end()) {
        rt.engine().PersistentHost().Stop(it->second);
        rt.bannerRetries.erase(it);
    }
    rt.activeBannerPlacements.erase(placement);
    // Other placements may still have a banner up, so the flag falls only when the last one is
    // gone.
    if (rt.activeBannerPlacements.empty()) rt.isBannerShowing.SetValue(false);
    Client().Hide(placement, destroy);
}

void AdsService::HideAllActiveBanners(bool destroy) {
    // Works on a copy because HideBanner erases from the set being walked.
    const std::vector<std::string> placements(Runtime().activeBannerPlacements.begin(),
                                              Runtime().activeBannerPlacements.end());
    std::string line = "Hiding all active banners : ";
    for (auto& p : placements) {
        HideBanner(p, destroy);
        line += p + " /";
    }
    Log::Info(line);
}

void AdsService::ShowInterstitialAds(const std::string& placement) {
    auto& rt = Runtime();
    // Checked before the blocker, so its policies are not evaluated while nothing can be served.
    if (!rt.canServeAds) return;
    if (!rt.adBlocker.ShouldShowAds()) return;
    // Counts the request, whatever the client makes of it.
    ++rt.numOfInterstitialAdsShown;
    Client().Show(placement);
}

bool AdsService::ShowAds(const std::string& placement, bool needConfirm, std::function<void()> cancelMethod) {
    if (!needConfirm) return ShowRewardAds(placement);
    // The placement is captured by copy since the popup's answer may come after this call has
    // returned. The result of that later ShowRewardAds is dropped; the true below only says that
    // the popup was asked for.
    NotifyPopup::NotifyPopupManager::ShowAdsConfirmPopup(
        placement, [placement] { ShowRewardAds(placement); }, std::move(cancelMethod));
    return true;
}

// The ad blocker is not consulted for rewarded adverts. True means that the client was asked to
// show; whether the advert was watched to its end arrives later on the streams.
bool AdsService::ShowRewardAds(const std::string& placement) {
    if (Runtime().canServeAds && Client().PlacementState(placement) == AdPlacementState::Ready) {
        Client().Show(placement);
        return true;
    }
    NotifyPopup::NotifyPopupManager::ShowToast(kNetworkErrorToast);
    return false;
}

// Subscribers cannot tell this from a watched advert. A RewardedAdRequest still ignores it unless
// it is waiting for this placement.
void AdsService::ForceComplete(const std::string& placement) { Runtime().onAdsComplete.OnNext(placement); }

bool AdsService::CanShowAds(const std::string& placement) {
    return Client().PlacementState(placement) == AdPlacementState::Ready;
}

bool AdsService::IsBannerShowing() { return Runtime().isBannerShowing.Value(); }

int AdsService::NumOfInterstitialAdsShown() { return Runtime().numOfInterstitialAdsShown; }

AdBlocker& AdsService::GetAdBlocker() { return Runtime().adBlocker; }

void AdsService::OnInitialisationComplete() {
    Log::Info("Ads Service Initialisation complete");
    Runtime().canServeAds = true;
}

void AdsService::OnInitialisationFail(const AdError& error) {
    Log::Warning("Ads Service Initialisation failed: " + error.description);
    Runtime().canServeAds = false;
}

void AdsService::OnLoadAdComplete(const std::string& placement) { Log::Info("Ad loaded: " + placement); }

void AdsService::OnLoadAdFail(const std::string& placement, const AdError& error) {
    Log::Warning("Ad failed: " + placement + " : " + error.description);
    auto& rt = Runtime();
    auto& running = rt.loadRetries[placement];
    // A failure reported while a retry is pending is dropped, so failures do not pile up loads for
    // the placement.
    if (running.IsRunning()) return;
    running = rt.engine().PersistentHost().Start(LoadRetry(placement));
}

// Makes a single attempt. If that load fails too, OnLoadAdFail can start the next round, with no
// limit on the number of rounds.
Routine AdsService::LoadRetry(std::string placement) {
    co_await Wait::SecondsRealtime(kLoadRetryDelay);
    Log::Info("Retry load ad: " + placement);
    Client().Load(placement);
}

void AdsService::OnShowAdComplete(const std::string& placement, AdShowResult result) {
    // Any result other than Completed counts as not completed. The event goes out before the
    // reload is requested.
    if (result == AdShowResult::Completed)
        Runtime().onAdsComplete.OnNext(placement);
    else
        Runtime().onAdsNotCompleted.OnNext(placement);
    Client().Load(placement);
}

void AdsService::OnShowAdFail(const std::string& placement, const AdError& error) {
    Log::Warning("Ad failed: " + placement + " : " + error.description);
    // Without this event a RewardedAdRequest would go on waiting for a showing that never took
    // place.
    Runtime().onAdsNotCompleted.OnNext(placement);
    Client().Load(placement);
}

}  // namespace Zorvik::Utilities::Ads
