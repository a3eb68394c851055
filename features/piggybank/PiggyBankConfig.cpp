/*
 * Reads the piggy bank's settings, drops withdraw options that would pay nothing, and resolves
 * currency names through the currency registry. Bonus rewards are not made while reading but on
 * the first WithdrawOptions call, so code that needs them must use that method rather than the
 * field.
 */
#include "features/piggybank/PiggyBankConfig.h"

#include <utility>

#include "economy/currency/GameCurrencyManager.h"
#include "platform/base/Log.h"

namespace Zorvik::Features::PiggyBank {

namespace {
// An empty or unknown name gives null, which callers must check; nothing is cached, so each call
// looks the name up again.
std::shared_ptr<GameCurrency> ByName(const std::string& name) {
    std::shared_ptr<GameCurrency> currency;
    if (!name.empty()) GameCurrencyManager::TryGetCurrencyByName(name, currency);
    return currency;
}
}  // namespace

void PiggyBankConfig::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("accumulatedGameCurrency", accumulatedGameCurrency);
    in.Read("Milestones", Milestones);
    in.Read("depositOption", depositOption);
    in.Read("withdrawOptions", withdrawOptions);
    // An option must pay something: one of multiplier 0 or less would empty
    // the bank for nothing (or take coins).
    std::vector<WithdrawOption> kept;
    for (std::size_t i = 0; i < withdrawOptions.size(); ++i) {
        if (withdrawOptions[i].multiplier > 0) {
            kept.push_back(std::move(withdrawOptions[i]));
            continue;
        }
        Platform::Log::Warning("Asset \"" + in.Key() + "\" (file " + in.File() + "): withdrawOptions[" +
                               std::to_string(i) + "] has the multiplier " +
                               std::to_string(withdrawOptions[i].multiplier) + "; the option is refused");
    }
    withdrawOptions = std::move(kept);
    // Newly read options have no rewards yet, so the next WithdrawOptions call must make them
    // again.
    made_ = false;
}

std::shared_ptr<GameCurrency> PiggyBankConfig::AccumulatedCurrency() const { return ByName(accumulatedGameCurrency); }
std::shared_ptr<GameCurrency> PiggyBankConfig::DepositCurrency() const { return ByName(depositOption.currency); }

const std::vector<WithdrawOption>& PiggyBankConfig::WithdrawOptions() {
    if (!made_) {
        // Makes the rewards in place, once per read; later calls return the same vector.
        made_ = true;
        for (auto& option : withdrawOptions) option.MakeReward("PiggyBankConfig \"" + Name() + "\"");
    }
    return withdrawOptions;
}

}  // namespace Zorvik::Features::PiggyBank
