#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "features/piggybank/DepositOption.h"
#include "features/piggybank/WithdrawOption.h"
#include "platform/assets/DataAsset.h"

namespace Zorvik::Features::PiggyBank {

// The piggy bank's settings, loaded by the key "piggy_bank": the currency
// it accumulates and pays out (by name), its milestones in ascending order
// (the last one is the cap), the deposit rate and the withdraw options
// (an option of multiplier 0 or less is refused when read, with a warning).
class PiggyBankConfig final : public Platform::DataAsset {
public:
    static constexpr const char* kKey = "piggy_bank";

    std::string accumulatedGameCurrency;
    std::vector<int> Milestones;
    DepositOption depositOption;
    std::vector<WithdrawOption> withdrawOptions;

    int GetMaxAccumulation() const { return Milestones.empty() ? 0 : Milestones.back(); }
    const DepositOption& GetDepositOption() const { return depositOption; }
    // The registry's currencies by name; null when absent.
    std::shared_ptr<GameCurrency> AccumulatedCurrency() const;
    std::shared_ptr<GameCurrency> DepositCurrency() const;
    // The options with their bonus rewards made.
    const std::vector<WithdrawOption>& WithdrawOptions();

protected:
    void Read(const Platform::AssetReader& in) override;

private:
    bool made_ = false;
};

}  // namespace Zorvik::Features::PiggyBank
