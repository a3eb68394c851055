#pragma once

#include <string>

#include "features/shop/ui/PromoShopItemPackUI.h"
#include "services/ads/RewardedAdRequest.h"

namespace Zorvik::Features::Shop::UI {

// An entry bought after a rewarded advert of its placement. It asks for the
// advert only when the pack can be bought and granted, and buys on the
// completion of the advert it asked for only, once; the wait ends when that
// advert is closed early or fails, or when the entry hides.
class WatchAdsItemPackUI final : public PromoShopItemPackUI {
public:
    std::string placementId;

    void Purchase() override;

protected:
    void Start() override;
    void OnDisable() override { advert_.Cancel(); }

private:
    Utilities::Ads::RewardedAdRequest advert_;
};

}  // namespace Zorvik::Features::Shop::UI
