/*
 * Plays the part of an advert network inside the process. A slot per placement name holds its
 * script, load state and content; loading and showing move that state, and results reach the
 * listener through the MainLoopQueue. Nothing fills until Initialize has succeeded. Full-screen
 * adverts share one AdOverlay at a time, whose close callback returns the slot to NotLoaded, while
 * banners need no load and keep a strip in their slot. Queued work holds a weak reference to
 * alive_ and does nothing once the client is gone.
 */
#include "platform/ads/LocalAdsClient.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/MainLoopQueue.h"
#include "platform/ads/AdBannerStrip.h"
#include "platform/ads/AdOverlay.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {
namespace {

constexpr const char* kNoFill = "No fill";
constexpr const char* kOffline = "No network connection";
constexpr const char* kNotInitialised = "The advert client is not initialised";

class LocalConsentProvider final : public IConsentFormProvider {
public:
    ConsentStatus Status() const override { return ConsentStatus::Granted; }
};

}  // namespace

// A slot keeps one of these for its lifetime and shares it with callers of Show, so an object
// returned by an earlier show turns true again when the placement is shown again.
class LocalAdsClient::Content final : public IAdContent {
public:
    bool IsShowingOrWillShow() const override { return showing; }
    bool showing = false;
};

AdPlacementScript AdPlacementScript::For(std::string_view placement, AdsMode mode) {
    AdPlacementScript s;
    // "banner" is tested first, so a name holding both words is a banner. The match is
    // case-sensitive.
    if (placement.find("banner") != std::string_view::npos)
        s.format = AdFormat::Banner;
    else if (placement.find("interstitial") != std::string_view::npos)
        s.format = AdFormat::Interstitial;
    s.playSeconds = s.format == AdFormat::Interstitial ? 3 : 5;
    // Offline gives no fill either, even if the initialisation error is later cleared.
    s.fill = mode == AdsMode::Fill;
    return s;
}

LocalAdsClient::LocalAdsClient(Engine& engine, AdsMode mode) : engine_(engine), mode_(mode) {
    if (mode == AdsMode::Offline) initError_ = kOffline;
}

LocalAdsClient::~LocalAdsClient() = default;

double LocalAdsClient::Now() const { return engine_.Time().unscaledTime; }

void LocalAdsClient::Record(std::string what) { calls_.push_back({Now(), std::move(what)}); }

std::vector<double> LocalAdsClient::TimesOf(std::string_view what) const {
    std::vector<double> out;
    for (auto& c : calls_)
        if (c.what == what) out.push_back(c.time);
    return out;
}

// Restarts the availableAfter wait but leaves the load state alone: an advert that is already
// Ready stays Ready under a script without fill.
void LocalAdsClient::Script(const std::string& placement, AdPlacementScript script) {
    Slot& slot = SlotFor(placement);
    slot.script = script;
    slot.scriptedAt = Now();
}

// Looks up without creating a slot, unlike SlotFor, and so can be const.
AdPlacementScript LocalAdsClient::ScriptFor(const std::string& placement) const {
    auto it = slots_.find(placement);
    return it != slots_.end() ? it->second.script : AdPlacementScript::For(placement, mode_);
}

// Creates the slot on first use. References to map elements survive later insertions, so callers
// may hold one while other placements are added.
LocalAdsClient::Slot& LocalAdsClient::SlotFor(const std::string& placement) {
    auto it = slots_.find(placement);
    if (it == slots_.end()) {
        it = slots_.emplace(placement, Slot{}).first;
        it->second.script = AdPlacementScript::For(placement, mode_);
        it->second.scriptedAt = Now();
        it->second.content = std::make_shared<Content>();
    }
    return it->second;
}

bool LocalAdsClient::HasFill(const Slot& slot) const {
    // A script set at time 10 with availableAfter 3 has fill from 13 on; the 1e-9 absorbs
    // rounding.
    return initialised_ && slot.script.fill && Now() + 1e-9 >= slot.scriptedAt + slot.script.availableAfter;
}

std::string LocalAdsClient::FailureText() const { return initError_ ? *initError_ : kNotInitialised; }

void LocalAdsClient::Notify(std::function<void(IAdsListener&)> fn, double afterSeconds) {
    std::weak_ptr<char> alive = alive_;
    auto call = [alive, this, fn = std::move(fn)] {
        // `this` may be touched only after this check. The listener is looked up when the call
        // runs, so one registered in the meantime gets the pending callback.
        if (alive.expired()) return;
        if (auto listener = listener_.lock()) fn(*listener);
    };
    auto& queue = engine_.Service<MainLoopQueue>();
    if (afterSeconds > 0)
        queue.PostAfter(afterSeconds, std::move(call));
    else
        queue.Post(std::move(call));
}

std::shared_ptr<IConsentFormProvider> LocalAdsClient::ConsentFormProvider() {
    if (!consentAvailable_) return nullptr;
    if (!consent_) consent_ = std::make_shared<LocalConsentProvider>();
    return consent_;
}

void LocalAdsClient::Initialize(std::shared_ptr<IConsentFormProvider>, InitDone done) {
    Record("Initialize");
    if (initialised_ || initialising_) return;
    initialising_ = true;
    std::weak_ptr<char> alive = alive_;
    auto finish = [alive, this, done = std::move(done)] {
        if (alive.expired()) return;
        // Cleared on failure too, so initialisation can be tried again.
        initialising_ = false;
        // The error is read when the answer is due, so one scripted during the wait still counts.
        const std::optional<AdError> error =
            initError_ ? std::optional<AdError>(AdError{*initError_}) : std::nullopt;
        // Set before the callbacks, so a Load made inside them already passes the initialised
        // check.
        initialised_ = !error;
        if (auto listener = listener_.lock()) {
            if (error)
                listener->OnInitialisationFail(*error);
            else
                listener->OnInitialisationComplete();
        }
        if (done) done(error);
    };
    engine_.Service<MainLoopQueue>().PostAfter(initSeconds_, std::move(finish));
}

void LocalAdsClient::FirstUse(const std::string& placement) {
    Slot& slot = SlotFor(placement);
    // everLoaded limits the preload to one time: after an advert closes, only a Load makes it
    // ready again. Before initialisation nothing is marked, so the preload is still to come.
    if (!initialised_ || slot.everLoaded || slot.script.format == AdFormat::Banner) return;
    if (HasFill(slot)) {
        slot.everLoaded = true;
        slot.state = AdPlacementState::Ready;  // preloaded with the configuration
    } else {
        StartLoad(placement);
    }
}

AdPlacementState LocalAdsClient::PlacementState(const std::string& placement) {
    FirstUse(placement);
    return SlotFor(placement).state;
}

void LocalAdsClient::Load(const std::string& placement) {
    Record("Load " + placement);
    StartLoad(placement);
}

void LocalAdsClient::StartLoad(const std::string& placement) {
    Slot& slot = SlotFor(placement);
    if (!initialised_) {
        const std::string error = FailureText();
        Notify([placement, error](IAdsListener& l) { l.OnLoadAdFail(placement, AdError{error}); });
        return;
    }
    // Set only past the initialised check, so a refused load does not use up the preload.
    slot.everLoaded = true;
    if (slot.state != AdPlacementState::NotLoaded) return;  // loading, loaded or on screen
    slot.state = AdPlacementState::Loading;
    std::weak_ptr<char> alive = alive_;
    engine_.Service<MainLoopQueue>().PostAfter(slot.script.loadSeconds, [alive, this, placement] {
        if (alive.expired()) return;
        Slot& s = SlotFor(placement);
        // A banner shown or hidden during the wait has left Loading, and this answer is dropped.
        if (s.state != AdPlacementState::Loading) return;
        // Fill is judged at the end of the load: with loadSeconds 0.5 and availableAfter 0.3, a
        // load started as the script is set succeeds.
        const bool filled = HasFill(s);
        s.state = filled ? AdPlacementState::Ready : AdPlacementState::NotLoaded;
        if (auto listener = listener_.lock()) {
            if (filled)
                listener->OnLoadAdComplete(placement);
            else
                listener->OnLoadAdFail(placement, AdError{kNoFill});
        }
    });
}

std::shared_ptr<const IAdContent> LocalAdsClient::Show(const std::string& placement) {
    Record("Show " + placement);
    Slot& slot = SlotFor(placement);
    auto fail = [this, &placement](std::string error) {
        // The queued lambda copies the placement, because it runs after the caller's reference may
        // have gone.
        Notify([placement, error](IAdsListener& l) { l.OnShowAdFail(placement, AdError{error}); });
        return nullptr;
    };

    if (slot.script.format == AdFormat::Banner) {
        // HasFill also covers the initialised check; a banner without fill gives null and no
        // callback.
        if (!HasFill(slot)) return nullptr;
        slot.state = AdPlacementState::Showing;
        slot.content->showing = true;
        // Showing a banner that is already up reuses its strip.
        if (!slot.strip) slot.strip = Handle<AdBannerStrip>(AdBannerStrip::Open(engine_, placement));
        Notify([placement](IAdsListener& l) {
            l.OnShowAdStart(placement);
            l.OnAdImpressionRecorded(placement);
        });
        return slot.content;
    }

    if (!initialised_) return fail(FailureText());
    // Must come before the state check, so that a first show finds the preloaded advert Ready.
    FirstUse(placement);
    // Refused before the slot changes, so a Ready advert stays Ready for a later try.
    if (showing_) return fail("Another advert is on screen");
    if (slot.state != AdPlacementState::Ready) return fail("The advert is not ready");
    if (slot.script.showFails) {
        // A scripted display failure uses up the loaded advert, which must then be loaded again.
        slot.state = AdPlacementState::NotLoaded;
        return fail("The advert could not be displayed");
    }
    slot.state = AdPlacementState::Showing;
    slot.content->showing = true;
    showing_ = placement;
    std::weak_ptr<char> alive = alive_;
    auto& overlay = AdOverlay::Open(engine_, placement, slot.script.format, slot.script.playSeconds,
                                    [alive, this, placement](AdShowResult result) {
                                        // The overlay is an engine object and can outlive the
                                        // client, hence the check.
                                        if (!alive.expired()) OnOverlayClosed(placement, result);
                                    });
    overlay_ = Handle<AdOverlay>(overlay);
    Notify([placement](IAdsListener& l) {
        l.OnShowAdStart(placement);
        l.OnAdImpressionRecorded(placement);
    });
    return slot.content;
}

// Runs inside AdOverlay::Finish. The state changes at once and only the listener waits, so another
// advert can be loaded straight away.
void LocalAdsClient::OnOverlayClosed(const std::string& placement, AdShowResult result) {
    Slot& slot = SlotFor(placement);
    slot.state = AdPlacementState::NotLoaded;
    slot.content->showing = false;
    showing_.reset();
    overlay_.Reset();
    const bool rewarded = slot.script.format == AdFormat::Rewarded && result == AdShowResult::Completed;
    Notify([placement, result, rewarded](IAdsListener& l) {
        // The reward goes out before the completion, in the same queued call.
        if (rewarded) l.OnAdReward(placement, AdReward{"reward", 1});
        l.OnShowAdComplete(placement, result);
    });
}

std::optional<std::string> LocalAdsClient::Showing() const { return showing_; }

void LocalAdsClient::FinishShowing(AdShowResult result) {
    // Goes through the overlay, so the clock and slot are restored as after a click; with no
    // advert up it does nothing.
    if (auto* overlay = overlay_.Get()) overlay->Finish(result);
}

bool LocalAdsClient::BannerUp(const std::string& placement) const {
    auto it = slots_.find(placement);
    return it != slots_.end() && it->second.strip.IsAlive();
}

void LocalAdsClient::Hide(const std::string& placement, bool destroy) {
    Record(destroy ? "Hide " + placement + " destroy" : "Hide " + placement);
    Slot& slot = SlotFor(placement);
    // Full-screen adverts are not affected; they end through their overlay. For banners, `destroy`
    // changes only the recorded text.
    if (slot.script.format != AdFormat::Banner) return;
    slot.content->showing = false;
    slot.state = AdPlacementState::NotLoaded;
    if (auto* strip = slot.strip.Get()) engine_.Destroy(strip->gameObject());
    slot.strip.Reset();
}

}  // namespace Zorvik::Platform
