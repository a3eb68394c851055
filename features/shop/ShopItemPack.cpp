/*
 * Holds a pack's rewards and the saved count of its grants. Both are cached behind flags: the
 * rewards are built by the first GetRewardItem, the count is read by LoadData or the first
 * RewardCount. Refused is the check made before granting, and a pack with a price can also run it
 * before taking payment. Reward then grants, counts, saves, shows the popup and asks for a
 * synchronisation, in that order.
 */
#include "features/shop/ShopItemPack.h"

#include <algorithm>

#include "core/sdk/ZKit.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/rewards/RewardRefusal.h"
#include "platform/base/Log.h"

namespace Zorvik::Features::Shop {

void ShopItemPack::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("itemName", itemName);
    in.Read("itemImage", itemImage);
    in.Read("description", description);
    entries_.ReadList(in, "rewardItem");
    // The rewards built earlier belong to the old entries, so the next GetRewardItem has to build
    // them again.
    made_ = false;
}

void ShopItemPack::LoadData() {
    ReadCount();
    syncReload_ = ZKit::SaveLoad::OnChangedBySync().Subscribe([this](const SaveHandlers::SavedKeys& keys) {
        if (keys.contains(SaveKey())) ReadCount();
    });
}

void ShopItemPack::ReadCount() {
    int saved = ZKit::SaveLoad::Load(SaveKey(), 0);
    // Loading with two different defaults shows whether the stored value was really used: a saved
    // 4 gives 4 both times, while a value that falls back to the default gives 0 and then -1.
    // HasKey leaves out a missing key, which would differ in the same way without being damaged.
    if (saved < 0 || (ZKit::SaveLoad::HasKey(SaveKey()) && saved != ZKit::SaveLoad::Load(SaveKey(), -1))) {
        Platform::Log::Warning("Shop pack \"" + itemName + "\": the saved grant count is damaged; read as none");
        saved = 0;
    }
    rewardCount_ = saved;
    countLoaded_ = true;
}

int ShopItemPack::RewardCount() {
    if (!countLoaded_) ReadCount();
    return rewardCount_;
}

const std::vector<std::shared_ptr<Rewards::IRewardable>>& ShopItemPack::GetRewardItem() {
    if (!made_) {
        // A flag is needed because an empty list is a valid result and must not be built again at
        // each call.
        made_ = true;
        rewards_ = entries_.Make("Shop pack \"" + itemName + "\"", false);
    }
    return rewards_;
}

void ShopItemPack::SetRewardItem(std::vector<std::shared_ptr<Rewards::IRewardable>> rewards) {
    made_ = true;
    rewards_ = std::move(rewards);
}

bool ShopItemPack::CanReward() {
    const auto& rewards = GetRewardItem();
    return std::all_of(rewards.begin(), rewards.end(), [](const auto& r) { return r && r->CanReward(); });
}

bool ShopItemPack::Refused(const char* outcome) {
    const auto& rewards = GetRewardItem();
    // Tell skips empty entries, so a missing reward has to be caught before it is called.
    if (std::any_of(rewards.begin(), rewards.end(), [](const auto& r) { return !r; })) {
        Platform::Log::Warning("Shop pack \"" + itemName + "\": a reward is missing; " + outcome);
        return true;
    }
    if (!Rewards::RewardRefusal::Tell(rewards)) return false;
    Platform::Log::Warning("Shop pack \"" + itemName + "\": a reward cannot be granted now; " + outcome);
    return true;
}

bool ShopItemPack::Reward() {
    if (Refused("nothing granted")) return false;
    const auto& rewards = GetRewardItem();
    for (const auto& reward : rewards)
        if (!reward || !reward->Reward({})) {
            Platform::Log::Warning("Shop pack \"" + itemName + "\": a reward could not be granted; the grant stops");
            return false;
        }
    // Goes through RewardCount() so that the saved count is loaded first if it was not yet: a
    // saved 2 becomes 3, not 1.
    const int count = RewardCount() + 1;
    rewardCount_ = count;
    ZKit::SaveLoad::Save(SaveKey(), count);
    Rewards::ShowRewards::ShowRewardPopup::Show(rewards);
    ZKit::SaveLoad::ManualSync();
    return true;
}

}  // namespace Zorvik::Features::Shop
