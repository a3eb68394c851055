#include "economy/items/CurrencyBoost.h"

#include <algorithm>
#include <cmath>

#include "economy/currency/SaturatingInt.h"
#include "platform/assets/AssetReader.h"

namespace Emberlane {

void CurrencyBoost::Read(const Zorvik::Platform::AssetReader& in) {
    SingleUnitItem::Read(in);
    in.Read("targetCurrency", targetCurrency);
    in.Read("boostPercentage", boostPercentage);
}

void CurrencyBoost::CopyFieldsFrom(const GameItem& from) {
    SingleUnitItem::CopyFieldsFrom(from);
    if (auto* boost = dynamic_cast<const CurrencyBoost*>(&from)) {
        targetCurrency = boost->targetCurrency;
        boostPercentage = boost->boostPercentage;
    }
}

bool CurrencyBoost::AffectsCurrency(std::string_view currencyName) const {
    const auto* target = TargetCurrency();
    return target && (target->SaveKey() == currencyName || target->currencyName == currencyName);
}

bool CurrencyBoost::AffectsCurrency(const Zorvik::Features::GameCurrency& currency) const {
    return TargetCurrency() == &currency;
}

int CurrencyBoost::CalculateBoostedAmount(int originalAmount) const {
    if (Quantity() <= 0) return originalAmount;
    // Single precision, as the boost is tuned.
    const float share = static_cast<float>(boostPercentage) / 100.f * static_cast<float>(originalAmount);
    const double extra = std::floor(static_cast<double>(share));
    if (!std::isfinite(extra)) return originalAmount;
    return Zorvik::Features::ClampToInt(static_cast<std::int64_t>(originalAmount) +
                                        static_cast<std::int64_t>(std::clamp(extra, -1e18, 1e18)));
}

}  // namespace Emberlane
