#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/IAdsListener.h"
#include "platform/ads/IConsentFormProvider.h"

namespace Zorvik::Platform {

enum class AdPlacementState { NotLoaded, Loading, Ready, Showing };

// What a show request put (or is putting) on screen.
class IAdContent {
public:
    virtual ~IAdContent() = default;
    virtual bool IsShowingOrWillShow() const = 0;
};

// An advert mediation client: banners, interstitials and rewarded adverts by
// placement name. Placement names, and which format each one is, are the
// client's configuration. Results come back through the registered listener,
// always on a later frame.
class IAdsMediationClient {
public:
    using InitDone = std::function<void(const std::optional<AdError>& error)>;

    virtual ~IAdsMediationClient() = default;

    // One listener; registering another replaces it.
    virtual void RegisterListener(std::weak_ptr<IAdsListener> listener) = 0;
    // Nothing when the client has no consent form to offer.
    virtual std::shared_ptr<IConsentFormProvider> ConsentFormProvider() = 0;
    // `done` runs once, on a later frame, with the error when it failed; the
    // listener hears OnInitialisationComplete or OnInitialisationFail too.
    virtual void Initialize(std::shared_ptr<IConsentFormProvider> provider, InitDone done) = 0;
    virtual AdPlacementState PlacementState(const std::string& placement) = 0;
    // Nothing when the placement cannot be shown now.
    virtual std::shared_ptr<const IAdContent> Show(const std::string& placement) = 0;
    virtual void Hide(const std::string& placement, bool destroy) = 0;
    virtual void Load(const std::string& placement) = 0;
};

}  // namespace Zorvik::Platform
