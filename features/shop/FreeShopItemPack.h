#pragma once

#include <string>

#include "features/shop/ShopItemPack.h"

namespace Zorvik::Features::Shop {

// A pack granted for nothing at every purchase.
class FreeShopItemPack final : public ShopItemPack {
public:
    std::string GetPricing() const override { return "Free"; }
    bool CanPurchase() const override { return true; }
    bool Purchase() override { return Reward(); }
};

}  // namespace Zorvik::Features::Shop
