#pragma once

#include "economy/currency/GameCurrency.h"
#include "platform/assets/AssetRef.h"

namespace Zorvik::Features {

// An amount of one currency, as a mission's reward.
struct GameReward {
    Platform::AssetRef<GameCurrency> currency;
    int amount = 0;

    const ICurrencyInfoProvider* Provider() const { return currency.Get(); }
    void Read(const Platform::AssetReader& in);
};

}  // namespace Zorvik::Features
