#pragma once

#include <string_view>

#include "economy/currency/GameCurrency.h"
#include "economy/items/SingleUnitItem.h"
#include "platform/assets/AssetRef.h"

namespace Emberlane {

// While held, raises the gains of one currency by a percentage.
class CurrencyBoost final : public SingleUnitItem {
public:
    // Editor fields.
    Zorvik::Platform::AssetRef<Zorvik::Features::GameCurrency> targetCurrency;
    int boostPercentage = 15;

    Zorvik::Features::GameCurrency* TargetCurrency() const { return targetCurrency.Get(); }
    int BoostPercentage() const { return boostPercentage; }

    // The target's asset name or display name is `currencyName`.
    bool AffectsCurrency(std::string_view currencyName) const;
    bool AffectsCurrency(const Zorvik::Features::GameCurrency& currency) const;
    // The amount plus the boost's share of it, rounded down; unchanged while
    // the boost is not held.
    int CalculateBoostedAmount(int originalAmount) const;

protected:
    void Read(const Zorvik::Platform::AssetReader& in) override;
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<CurrencyBoost>(); }
    void CopyFieldsFrom(const GameItem& from) override;
};

}  // namespace Emberlane
