/*
 * Sells a pack for an in-game currency that is looked up by name at each call, so no currency
 * pointer is kept between calls. Purchase checks the balance, then the rewards, then pays, and
 * grants last.
 */
#include "features/shop/BuyableItemPack.h"

#include "economy/currency/GameCurrencyManager.h"
#include "platform/base/TextFormat.h"
#include "services/notify/NotifyPopupManager.h"

namespace Zorvik::Features::Shop {

void BuyableItemPack::Read(const Platform::AssetReader& in) {
    ShopItemPack::Read(in);
    in.Read("usedCurrency", usedCurrency);
    if (in.Read("cost", cost) && cost < 0) {
        in.Warn("cost", "should not be below 0; read as 0");
        cost = 0;
    }
}

std::shared_ptr<GameCurrency> BuyableItemPack::Currency() const {
    std::shared_ptr<GameCurrency> c;
    GameCurrencyManager::TryGetCurrencyByName(usedCurrency, c);
    return c;
}

std::string BuyableItemPack::GetPricing() const {
    auto c = Currency();
    // An unknown currency still gives a readable price: cost 50 with the unknown name "Gem" reads
    // "50 Gem".
    return Platform::TextFormat::Format("{0} {1}", cost, c ? c->CurrencyName() : usedCurrency);
}

bool BuyableItemPack::CanPurchase() const {
    auto c = Currency();
    return c && c->Value() >= cost;
}

bool BuyableItemPack::Purchase() {
    auto c = Currency();
    if (!c || c->Value() < cost) {
        Utilities::NotifyPopup::NotifyPopupManager::ShowToast("Not enough " + (c ? c->CurrencyName() : usedCurrency));
        return false;
    }
    // Has to come before PayValue, because nothing below gives the cost back once it is paid.
    if (Refused("nothing paid")) return false;
    // A cost of 0 skips the payment, though the currency must still exist to get this far.
    if (cost > 0 && !c->PayValue(cost, kPayReason)) return false;
    return Reward();
}

}  // namespace Zorvik::Features::Shop
