/*
 * Holds the two actions of the latest Show and runs one of them after hiding the popup. Awake also
 * subscribes to completed adverts, which hide the popup without running either action.
 */
#include "services/notify/AdsConfirmPopup.h"

#include "platform/object/GameObject.h"
#include "services/ads/AdsService.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;

void AdsConfirmPopup::Awake() {
    Handle<AdsConfirmPopup> self(this);
    Ads::AdsService::OnAdsComplete()
        .Subscribe([self](const std::string& placement) {
            // Adverts for other placements leave the popup open.
            if (auto* popup = self.Get(); popup && placement == popup->_placement) popup->gameObject().SetActive(false);
        })
        .AddTo(*this);
}

void AdsConfirmPopup::Show(const std::string& placement, std::function<void()> watchAdsMethod,
                           std::function<void()> cancelMethod) {
    _placement = placement;
    _watchAdsMethod = std::move(watchAdsMethod);
    _cancelMethod = std::move(cancelMethod);
    gameObject().SetActive(true);
}

void AdsConfirmPopup::WatchAds() {
    gameObject().SetActive(false);
    // A copy is run, because the action may call Show and replace the member during the call.
    // Hiding first lets such a Show stay visible.
    if (auto watch = _watchAdsMethod) watch();
}

void AdsConfirmPopup::Cancel() {
    gameObject().SetActive(false);
    if (auto cancel = _cancelMethod) cancel();
}

}  // namespace Zorvik::Utilities::NotifyPopup
