/*
 * Hides the promotional part when the entry becomes ready with a pack whose grant count is above
 * 0.
 */
#include "features/shop/ui/PromoShopItemPackUI.h"

namespace Zorvik::Features::Shop::UI {

void PromoShopItemPackUI::OnItemReady() {
    if (auto* promo = promoPart.Get(); promo && Item() && Item()->RewardCount() > 0) promo->SetActive(false);
}

}  // namespace Zorvik::Features::Shop::UI
