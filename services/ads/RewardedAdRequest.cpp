/*
 * Matches the advert service's shared result streams to the one placement its owner asked for,
 * held in asked_ while the wait lasts.
 */
#include "services/ads/RewardedAdRequest.h"

#include <utility>

#include "services/ads/AdsService.h"

namespace Zorvik::Utilities::Ads {

// The subscriptions capture `this`, so the request must live as long as `owner`.
void RewardedAdRequest::Bind(Platform::Component& owner, std::function<void()> onCompleted) {
    onCompleted_ = std::move(onCompleted);
    AdsService::OnAdsComplete()
        .Subscribe([this](const std::string& placement) {
            // Ends clears the wait before the grant runs, so the grant may call Ask again.
            if (Ends(placement) && onCompleted_) onCompleted_();
        })
        .AddTo(owner);
    AdsService::OnAdsNotCompleted().Subscribe([this](const std::string& placement) { Ends(placement); }).AddTo(owner);
}

void RewardedAdRequest::Ask(const std::string& placement) {
    // Set before the call so that a result published during ShowAds is matched.
    asked_ = placement;
    if (!AdsService::ShowAds(placement, false, {})) asked_.reset();
}

bool RewardedAdRequest::Ends(const std::string& placement) {
    if (!asked_ || *asked_ != placement) return false;
    asked_.reset();
    return true;
}

}  // namespace Zorvik::Utilities::Ads
