/*
 * Shows a rewarded advert after a delayed click and calls HandleAdComplete when its placement
 * completes. Handles guard the delayed and subscribed code against the component's destruction.
 */
#include "services/ads/ShowAdsOnClick.h"

#include "services/ads/AdsService.h"

namespace Zorvik::Utilities::Ads {

using namespace Platform;

void ShowAdsOnClick::Start() {
    Handle<ShowAdsOnClick> self(this);
    AdsService::OnAdsComplete()
        .Where([self](const std::string& p) { return self && p == self->placement; })
        .Subscribe([self](const std::string&) {
            if (auto* s = self.Get()) s->HandleAdComplete();
        })
        .AddTo(*this);
}

void ShowAdsOnClick::OnPointerClick(const PointerEventData&) {
    // isClick_ drops further clicks while one is pending.
    if (isClick_ || !IsActiveAndEnabled() || !Interactable()) return;
    isClick_ = true;
    StartRoutine(ClickAfterDelay(Handle<ShowAdsOnClick>(this), delay));
}

Routine ShowAdsOnClick::ClickAfterDelay(Handle<ShowAdsOnClick> self, float seconds) {
    co_await Wait::SecondsRealtime(seconds);
    auto* s = self.Get();
    if (!s) co_return;
    s->OnClick();
    // Looked up again because OnClick can run HandleAdComplete at once through ForceComplete, and
    // that may destroy the component.
    if (auto* still = self.Get()) still->isClick_ = false;
}

void ShowAdsOnClick::OnClick() {
    if (isAdSkipped)
        AdsService::ForceComplete(placement);
    else
        AdsService::ShowAds(placement, false, nullptr);
}

void ShowAdsOnClick::OnDisable() { isClick_ = false; }

}  // namespace Zorvik::Utilities::Ads
