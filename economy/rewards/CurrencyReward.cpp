#include "economy/rewards/CurrencyReward.h"

#include <cstdint>

#include "economy/currency/GameCurrencyManager.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::Rewards {

CurrencyReward::CurrencyReward(std::shared_ptr<GameCurrency> c, int a) : currency(std::move(c)), amount(a) {}

std::shared_ptr<Platform::Sprite> CurrencyReward::Icon() const {
    if (overrideIcon) return overrideIcon;
    return currency ? currency->Icon() : nullptr;
}

std::string CurrencyReward::Description() const {
    return Platform::TextFormat::Format("{0} {1} ", amount, currency ? currency->IconText() : std::string());
}

bool CurrencyReward::Reward(std::function<void(int)> onRewarded) {
    if (!currency) {
        Platform::Log::Warning("Currency reward of " + std::to_string(amount) + " has no currency; nothing granted");
        return false;
    }
    const std::int64_t before = currency->Value();
    currency->GainValue(amount, "Currency Reward");
    const std::int64_t gained = std::int64_t{currency->Value()} - before;
    if (gained != amount)
        Platform::Log::Warning("Currency reward of " + std::to_string(amount) + " " + currency->CurrencyName() +
                               " granted " + std::to_string(gained) + " (capped)");
    if (onRewarded) onRewarded(amount);
    return true;
}

std::string CurrencyReward::Serialize() const {
    return CurrencyRewardData{currency ? currency->CurrencyName() : std::string(), amount}.ToJson();
}

void CurrencyReward::Deserialize(const std::string& data) {
    auto record = CurrencyRewardData::FromJson(data);
    if (!record) return;
    amount = record->amount;
    currency.reset();
    if (!GameCurrencyManager::TryGetCurrencyByName(record->currencyName, currency))
        Platform::Log::Error("Failed to find currency with name: " + record->currencyName);
}

}  // namespace Zorvik::Features::Rewards
