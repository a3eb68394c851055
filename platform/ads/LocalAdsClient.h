#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdsMode.h"
#include "platform/ads/IAdsMediationClient.h"

namespace Zorvik::Platform {

class AdBannerStrip;
class AdOverlay;
class Engine;

// How one placement of the local stand-in behaves. Times are unscaled seconds.
struct AdPlacementScript {
    AdFormat format = AdFormat::Rewarded;
    bool fill = true;            // loads succeed and banners show
    double availableAfter = 0;   // no fill until this long after the script was set
    double loadSeconds = 0.5;    // from a load request to its answer
    bool showFails = false;      // showing a ready advert fails
    double playSeconds = 5;      // how long a full-screen advert runs

    // What the mode gives a placement: the format from its name ("banner" or
    // "interstitial" in it, otherwise rewarded), fill unless the mode is nofill.
    static AdPlacementScript For(std::string_view placement, AdsMode mode);
};

// The advert mediation client of the desktop game and of tests. It answers on
// later frames through the MainLoopQueue, never inside a call.
//
// - Initialisation answers after initSeconds: it fails in offline mode or
//   when an initialisation error is scripted; then loads and shows fail too.
// - The client preloads every full-screen placement: once initialised, a
//   placement asked about (or shown) for the first time is ready at once
//   when it has fill, and otherwise starts a load that fails. After that a
//   placement loads on request; a load answers after its script's
//   loadSeconds with success or the failure "No fill".
// - Showing a ready full-screen advert opens an AdOverlay (placement name,
//   countdown, close button) on top of everything and stops the game clock
//   until it closes: completed when the countdown ends, skipped when closed
//   before. The placement must be loaded again afterwards.
// - A banner shows at once when it has fill, as a strip at the bottom of the
//   screen, and stays until hidden.
//
// Calls() records every request made through the client interface, for tests.
class LocalAdsClient final : public IAdsMediationClient {
public:
    struct Call {
        double time;       // unscaled engine time
        std::string what;  // "Initialize", "Load p", "Show p", "Hide p", "Hide p destroy"
    };

    LocalAdsClient(Engine& engine, AdsMode mode);
    ~LocalAdsClient() override;
    LocalAdsClient(const LocalAdsClient&) = delete;
    LocalAdsClient& operator=(const LocalAdsClient&) = delete;

    // Scripting.
    void SetConsentFormAvailable(bool available) { consentAvailable_ = available; }
    void SetInitialisationError(std::optional<std::string> error) { initError_ = std::move(error); }
    void SetInitSeconds(double seconds) { initSeconds_ = seconds; }
    // Replaces a placement's script; availableAfter counts from now.
    void Script(const std::string& placement, AdPlacementScript script);
    AdPlacementScript ScriptFor(const std::string& placement) const;

    // State.
    bool Initialised() const { return initialised_; }
    // The full-screen advert on screen, if any.
    std::optional<std::string> Showing() const;
    // Ends the advert on screen with this result, as its overlay would.
    void FinishShowing(AdShowResult result);
    bool BannerUp(const std::string& placement) const;
    const std::vector<Call>& Calls() const { return calls_; }
    // Times of the recorded calls that read exactly `what`.
    std::vector<double> TimesOf(std::string_view what) const;
    int CountOf(std::string_view what) const { return static_cast<int>(TimesOf(what).size()); }

    // IAdsMediationClient
    void RegisterListener(std::weak_ptr<IAdsListener> listener) override { listener_ = std::move(listener); }
    std::shared_ptr<IConsentFormProvider> ConsentFormProvider() override;
    void Initialize(std::shared_ptr<IConsentFormProvider> provider, InitDone done) override;
    AdPlacementState PlacementState(const std::string& placement) override;
    std::shared_ptr<const IAdContent> Show(const std::string& placement) override;
    void Hide(const std::string& placement, bool destroy) override;
    void Load(const std::string& placement) override;

private:
    class Content;
    struct Slot {
        AdPlacementScript script;
        double scriptedAt = 0;
        AdPlacementState state = AdPlacementState::NotLoaded;
        bool everLoaded = false;
        std::shared_ptr<Content> content;
        Handle<AdBannerStrip> strip;
    };

    Slot& SlotFor(const std::string& placement);
    bool HasFill(const Slot& slot) const;
    double Now() const;
    void Record(std::string what);
    void StartLoad(const std::string& placement);
    void FirstUse(const std::string& placement);
    void OnOverlayClosed(const std::string& placement, AdShowResult result);
    // Runs `fn` with the listener on a later frame, while both still exist.
    void Notify(std::function<void(IAdsListener&)> fn, double afterSeconds = 0);
    std::string FailureText() const;

    Engine& engine_;
    AdsMode mode_;
    bool consentAvailable_ = true;
    std::optional<std::string> initError_;
    double initSeconds_ = 0.2;
    bool initialised_ = false;
    bool initialising_ = false;
    std::weak_ptr<IAdsListener> listener_;
    std::shared_ptr<IConsentFormProvider> consent_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::optional<std::string> showing_;
    Handle<AdOverlay> overlay_;
    std::vector<Call> calls_;
    std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

}  // namespace Zorvik::Platform
