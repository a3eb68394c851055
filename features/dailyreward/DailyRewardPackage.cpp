/*
 * Turns a package's asset data into reward entries and builds the reward objects from them on
 * demand. Read fills adEntries_ and adCounts_ in step, one count for each entry, and clears made_.
 * FreeReward and AdRewards both go through Make, which builds the two results together and keeps
 * them in mutable fields until the next Read. Set fills those fields directly and marks them made,
 * so the entries are then not consulted.
 */
#include "features/dailyreward/DailyRewardPackage.h"

#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::Rewards::DailyReward {

void DailyRewardPackage::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    made_ = false;
    freeEntry_.ReadOne(in, "freeReward");
    adEntries_.clear();
    adCounts_.clear();
    // A missing list simply means no advert rewards; a value of another type is warned about and
    // leaves none as well.
    const auto* list = in.Find("adRewards");
    if (!list) return;
    if (!list->is_array()) {
        in.Warn("adRewards", "should be a list of advert rewards");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "adRewards[" + std::to_string(i) + "]";
        const auto& item = (*list)[i];
        // A skipped item moves the later ones up: an object, a number and an object give entries 0
        // and 1, while warnings still use the list's own index, 2, for the last.
        if (!item.is_object()) {
            in.Warn(where, "should be an advert reward; left out");
            continue;
        }
        RewardEntries reward;
        auto r = item.find("reward");
        reward.ReadValue(in, where + ".reward", r == item.end() ? nullptr : &*r);
        int required = 1;
        if (auto c = item.find("requiredAdsCount"); c != item.end()) {
            // The range is tested on a 64-bit read before narrowing to int, so 3000000000 is
            // warned about and leaves 1.
            if (c->is_number_integer() && c->get<std::int64_t>() >= -1'000'000 && c->get<std::int64_t>() <= 1'000'000)
                required = c->get<int>();
            else
                in.Warn(where + ".requiredAdsCount", "should be a whole number; 1 is used");
        }
        if (required < 1) in.Warn(where, "needs at least 1 advert; counts as 1");
        adEntries_.push_back(std::move(reward));
        adCounts_.push_back(required);
    }
}

void DailyRewardPackage::Make() const {
    if (made_) return;
    made_ = true;
    const std::string owner = "DailyRewardPackage \"" + Name() + "\"";
    auto free = freeEntry_.Make(owner, false);
    // Only the first reward made from an entry is used; an entry that makes none gives null.
    freeReward_ = free.empty() ? nullptr : free.front();
    adRewards_.clear();
    for (std::size_t i = 0; i < adEntries_.size(); ++i) {
        auto reward = adEntries_[i].Make(owner, true);
        // Added even when the reward is null, so that index i still pairs with adCounts_[i].
        adRewards_.emplace_back(reward.empty() ? nullptr : reward.front(), adCounts_[i]);
    }
}

const std::shared_ptr<IRewardable>& DailyRewardPackage::FreeReward() const {
    Make();
    return freeReward_;
}

const std::vector<AdsRewardsPackage>& DailyRewardPackage::AdRewards() const {
    Make();
    return adRewards_;
}

void DailyRewardPackage::Set(std::shared_ptr<IRewardable> freeReward, std::vector<AdsRewardsPackage> adRewards) {
    made_ = true;
    freeReward_ = std::move(freeReward);
    adRewards_ = std::move(adRewards);
}

}  // namespace Zorvik::Features::Rewards::DailyReward
