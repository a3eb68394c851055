/*
 * Reads one withdraw option from its asset and later turns the stored bonus record into a reward.
 * Read must come first, because MakeReward works from the record it keeps.
 */
#include "features/piggybank/WithdrawOption.h"

namespace Zorvik::Features::PiggyBank {

void WithdrawOption::Read(const Platform::AssetReader& in) {
    int type = static_cast<int>(purchaseType);
    if (in.Read("purchaseType", type)) {
        if (type == static_cast<int>(PurchaseType::WatchAds) || type == static_cast<int>(PurchaseType::Free))
            purchaseType = static_cast<PurchaseType>(type);
        else
            in.Warn("purchaseType", "should be 1 (WatchAds) or 2 (Free); read as Free");
    }
    in.Read("multiplier", multiplier);
    in.Read("adPlacement", adPlacement);
    rewardEntry_.ReadOne(in, "reward");
}

void WithdrawOption::MakeReward(const std::string& owner) {
    // A bonus already made is kept; one that could not be made leaves reward null, so a later call
    // tries again.
    if (reward || rewardEntry_.Size() == 0) return;
    auto made = rewardEntry_.Make(owner, false);
    if (!made.empty()) reward = made.front();
}

}  // namespace Zorvik::Features::PiggyBank
