#pragma once

#include <memory>
#include <string>

#include "economy/currency/GameCurrency.h"
#include "economy/rewards/IRewardable.h"

namespace Zorvik::Features::Rewards {

// An amount of one currency.
class CurrencyReward final : public IRewardable {
public:
    static constexpr const char* kTypeName = "Zorvik.Features.Rewards.CurrencyReward";

    std::shared_ptr<GameCurrency> currency;
    int amount = 0;
    std::shared_ptr<Platform::Sprite> overrideIcon;

    CurrencyReward() = default;
    CurrencyReward(std::shared_ptr<GameCurrency> currency, int amount);

    const std::shared_ptr<GameCurrency>& Currency() const { return currency; }
    std::shared_ptr<Platform::Sprite> Icon() const override;
    int Amount() const override { return amount; }
    // "<amount> <the currency's sprite tag> ".
    std::string Description() const override;
    // GainValue(amount, "Currency Reward") on the currency (capped by a
    // refillable one, with a warning), then the callback with the amount.
    bool Reward(std::function<void(int)> onRewarded) override;
    bool CanReward() const override { return currency != nullptr; }

    std::string Serialize() const;
    // Finds the currency by display name in the registry; none, with an
    // error, when it is not there.
    void Deserialize(const std::string& data);
};

}  // namespace Zorvik::Features::Rewards
