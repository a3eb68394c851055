#pragma once

#include <memory>
#include <string>

#include "economy/rewards/IRewardable.h"
#include "features/piggybank/PurchaseType.h"
#include "features/rewards/RewardEntries.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::PiggyBank {

// One way of emptying the bank: free or after a rewarded advert, the
// milestone's value times `multiplier`, plus an optional bonus reward.
struct WithdrawOption {
    PurchaseType purchaseType = PurchaseType::Free;
    int multiplier = 1;
    std::shared_ptr<Rewards::IRewardable> reward;
    std::string adPlacement = "withdraw";

    const std::string& AdPlacement() const { return adPlacement; }

    void Read(const Platform::AssetReader& in);
    // Makes the bonus from its record once the currencies and items are loaded.
    void MakeReward(const std::string& owner);

private:
    Rewards::RewardEntries rewardEntry_;
};

}  // namespace Zorvik::Features::PiggyBank
