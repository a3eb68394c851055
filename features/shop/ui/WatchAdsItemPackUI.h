#pragma once

#include <string>

#include "features/shop/ui/PromoShopItemPackUI.h"

namespace Zorvik::Features::Shop::UI {

// An entry bought after a rewarded advert of its placement. It asks for the
// advert only when the pack can be bought and granted, and reacts to a completion of
// its placement only after it asked for that advert itself, once.
class WatchAdsItemPackUI final : public PromoShopItemPackUI {
public:
    std::string placementId;

    void Purchase() override;

protected:
    void Start() override;

private:
    bool advertAsked_ = false;
};

}  // namespace Zorvik::Features::Shop::UI
