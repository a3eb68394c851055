#pragma once

#include <memory>
#include <string>

#include "economy/currency/GameCurrency.h"
#include "features/shop/ShopItemPack.h"

namespace Zorvik::Features::Shop {

// A pack paid with an in-game currency (by name).
class BuyableItemPack final : public ShopItemPack {
public:
    static constexpr const char* kPayReason = "buy ";

    std::string usedCurrency;
    int cost = 0;

    std::shared_ptr<GameCurrency> Currency() const;
    std::string GetPricing() const override;
    bool CanPurchase() const override;
    // Pays and grants; without the balance, the toast "Not enough " + the
    // currency's name. Nothing is paid when a reward cannot be granted now.
    bool Purchase() override;

protected:
    void Read(const Platform::AssetReader& in) override;
};

}  // namespace Zorvik::Features::Shop
