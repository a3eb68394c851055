/*
 * Reads the star chest's settings and draws the rewards of a goal from its pool. The pool is built
 * on first use and cached in mutable members, which lets the const methods share it. Draws are
 * made as indices that can be stored and turned into rewards later by GetRewardsByIndices, so
 * stored indices keep their meaning only while the pool keeps its order.
 */
#include "features/starchest/StarChestConfig.h"

#include <algorithm>

#include "economy/currency/GameCurrencyManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::StarChest {

using Platform::Log;
using Platform::TextFormat;

void StarChestConfig::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("targetCurrency", targetCurrencyName);
    in.Read("GoalAmount", GoalAmount);
    // A value out of range is moved to the nearer end: 0 becomes 1 and 9 becomes 5.
    if (in.Read("rewardsPerGoal", rewardsPerGoal) && (rewardsPerGoal < 1 || rewardsPerGoal > 5)) {
        in.Warn("rewardsPerGoal", "should be 1 to 5; held to that range");
        rewardsPerGoal = std::clamp(rewardsPerGoal, 1, 5);
    }
    entries_.ReadList(in, "rewardPool");
    // Drops the cached pool, so the next RewardPool() builds it from the entries just read.
    made_ = false;
}

std::shared_ptr<GameCurrency> StarChestConfig::TargetCurrency() const {
    std::shared_ptr<GameCurrency> currency;
    GameCurrencyManager::TryGetCurrencyByName(targetCurrencyName, currency);
    return currency;
}

const std::vector<std::shared_ptr<Rewards::IRewardable>>& StarChestConfig::RewardPool() const {
    if (!made_) {
        made_ = true;
        pool_ = entries_.Make("StarChestConfig \"" + Name() + "\"", false);
    }
    return pool_;
}

void StarChestConfig::SetRewardPool(std::vector<std::shared_ptr<Rewards::IRewardable>> pool) {
    // Without this mark the next RewardPool() would replace the given pool with one built from the
    // entries.
    made_ = true;
    pool_ = std::move(pool);
}

std::vector<int> StarChestConfig::GetRandomRewardIndices() const {
    std::vector<int> result;
    const int size = RewardPoolCount();
    // An empty pool has to end here, since the loop below would draw from an empty bag. The field
    // rewardsPerGoal is public, so it can be below 1 in spite of the range held in Read.
    if (size == 0 || rewardsPerGoal <= 0) return result;
    std::vector<int> bag;
    auto refill = [&] {
        bag.clear();
        for (int i = 0; i < size; ++i) bag.push_back(i);
    };
    refill();
    while (static_cast<int>(result.size()) < rewardsPerGoal) {
        // The upper bound has to be exclusive for `at` to be a valid position: a bag of 4 gives 0
        // to 3.
        const int at = Platform::Random::Range(0, static_cast<int>(bag.size()));
        result.push_back(bag[static_cast<std::size_t>(at)]);
        bag.erase(bag.begin() + at);
        // Refills just when more draws are due. With a pool of 2 and 3 rewards per goal, the first
        // two draws empty the bag, say 1 and 0, and the third comes from a new bag and repeats one
        // of them.
        if (bag.empty() && static_cast<int>(result.size()) < rewardsPerGoal) refill();
    }
    return result;
}

std::vector<std::shared_ptr<Rewards::IRewardable>> StarChestConfig::GetRewardsByIndices(
    const std::vector<int>& indices) const {
    std::vector<std::shared_ptr<Rewards::IRewardable>> out;
    const auto& pool = RewardPool();
    if (pool.empty()) return out;
    // The result can be shorter than `indices`, so positions in the two need not match. With a
    // pool of 4, the indices 1, 7, 1 give entry 1 twice, as the same shared object.
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(pool.size())) {
            Log::Warning(TextFormat::Format(std::string(kTag) + "Invalid reward index: {0}. Pool size: {1}", i,
                                            static_cast<int>(pool.size())));
            continue;
        }
        out.push_back(pool[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::vector<std::shared_ptr<Rewards::IRewardable>> StarChestConfig::GetRandomRewards() const {
    return GetRewardsByIndices(GetRandomRewardIndices());
}

bool StarChestConfig::IsValidConfig() const {
    // The first failed check ends the test, so one call logs at most one error.
    if (!TargetCurrency()) {
        Log::Error(std::string(kTag) + "Target currency is not assigned!");
        return false;
    }
    if (GoalAmount <= 0) {
        Log::Error(std::string(kTag) + "Goal amount must be greater than 0!");
        return false;
    }
    if (RewardPool().empty()) {
        Log::Error(std::string(kTag) + "Reward pool is empty! Please add rewards to the pool.");
        return false;
    }
    // A small pool is no error, because GetRandomRewardIndices refills its bag and still draws the
    // full number.
    if (RewardPoolCount() < rewardsPerGoal)
        Log::Warning(TextFormat::Format(std::string(kTag) +
                                            "Reward pool has {0} items but {1} rewards per goal. Some rewards may repeat.",
                                        RewardPoolCount(), rewardsPerGoal));
    return true;
}

void StarChestConfig::TestRandomRewards() const {
    if (!IsValidConfig()) return;
    // The draw is logged and then dropped: nothing is granted or stored.
    const auto rewards = GetRandomRewards();
    Log::Info(TextFormat::Format(std::string(kTag) + "Generated {0} random rewards:", static_cast<int>(rewards.size())));
    for (std::size_t i = 0; i < rewards.size(); ++i)
        Log::Info(TextFormat::Format("  {0}. {1}", static_cast<int>(i + 1), rewards[i]->Description()));
}

}  // namespace Zorvik::Features::StarChest
