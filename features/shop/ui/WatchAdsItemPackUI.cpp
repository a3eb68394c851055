/*
 * Puts a rewarded advert between the button and the purchase: for a pack that can be bought and
 * granted, Purchase just asks for the advert, and the callback bound in Start buys the pack.
 */
#include "features/shop/ui/WatchAdsItemPackUI.h"

namespace Zorvik::Features::Shop::UI {

void WatchAdsItemPackUI::Start() {
    PromoShopItemPackUI::Start();
    advert_.Bind(*this, [this] {
        if (Item()) Item()->Purchase();
    });
}

void WatchAdsItemPackUI::Purchase() {
    if (!Item()) return;
    if (!Item()->CanPurchase() || !Item()->CanReward()) {
        Item()->Purchase();  // refuses, telling why
        return;
    }
    advert_.Ask(placementId);
}

}  // namespace Zorvik::Features::Shop::UI
