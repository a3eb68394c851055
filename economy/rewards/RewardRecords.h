#pragma once

#include <optional>
#include <string>

namespace Zorvik::Features::Rewards {

// The compact JSON records of the framework's reward kinds.
struct CurrencyRewardData {
    std::string currencyName;
    int amount = 0;

    std::string ToJson() const;
    // None, with an error logged, for text that is not such a record.
    static std::optional<CurrencyRewardData> FromJson(const std::string& text);
};

struct GameItemRewardData {
    std::string gameItemId;
    int amount = 0;

    std::string ToJson() const;
    static std::optional<GameItemRewardData> FromJson(const std::string& text);
};

}  // namespace Zorvik::Features::Rewards
