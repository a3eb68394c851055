#include "features/piggybank/PiggyBankConfig.h"

#include "economy/currency/GameCurrencyManager.h"

namespace Zorvik::Features::PiggyBank {

namespace {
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
    made_ = false;
}

std::shared_ptr<GameCurrency> PiggyBankConfig::AccumulatedCurrency() const { return ByName(accumulatedGameCurrency); }
std::shared_ptr<GameCurrency> PiggyBankConfig::DepositCurrency() const { return ByName(depositOption.currency); }

const std::vector<WithdrawOption>& PiggyBankConfig::WithdrawOptions() {
    if (!made_) {
        made_ = true;
        for (auto& option : withdrawOptions) option.MakeReward("PiggyBankConfig \"" + Name() + "\"");
    }
    return withdrawOptions;
}

}  // namespace Zorvik::Features::PiggyBank
