#include "features/shop/ui/WatchAdsItemPackUI.h"

#include "services/ads/AdsService.h"

namespace Zorvik::Features::Shop::UI {

using Utilities::Ads::AdsService;

void WatchAdsItemPackUI::Start() {
    PromoShopItemPackUI::Start();
    AdsService::OnAdsComplete()
        .Where([this](const std::string& done) { return done == placementId; })
        .Subscribe([this] {
            if (!advertAsked_ || !Item()) return;
            advertAsked_ = false;
            Item()->Purchase();
        })
        .AddTo(*this);
}

void WatchAdsItemPackUI::Purchase() {
    if (!Item()) return;
    if (!Item()->CanPurchase() || !Item()->CanReward()) {
        Item()->Purchase();  // refuses, telling why
        return;
    }
    advertAsked_ = true;
    AdsService::ShowAds(placementId, false, {});
}

}  // namespace Zorvik::Features::Shop::UI
