/*
 * Forwards icon and name queries to the currency behind a provider, or gives a null icon and empty
 * strings when there is none. A class whose Currency() returns itself must override all three, or
 * the forwarding would recurse without end.
 */
#include "economy/currency/ICurrencyInfoProvider.h"

#include "economy/currency/GameCurrency.h"

namespace Zorvik::Features {

std::shared_ptr<Platform::Sprite> ICurrencyInfoProvider::Icon() const {
    auto* c = Currency();
    return c ? c->Icon() : nullptr;
}

std::string ICurrencyInfoProvider::CurrencyName() const {
    auto* c = Currency();
    return c ? c->CurrencyName() : std::string();
}

std::string ICurrencyInfoProvider::IconText() const {
    auto* c = Currency();
    return c ? c->IconText() : std::string();
}

}  // namespace Zorvik::Features
