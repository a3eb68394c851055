#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "economy/rewards/IRewardable.h"
#include "features/rewards/RewardEntries.h"
#include "platform/assets/DataAsset.h"

namespace Zorvik::Features::StarChest {

// The star chest's settings, loaded by the key "star_chest": the currency
// whose balance fills the chest (by display name in the registry), the goal,
// how many rewards one goal grants and the pool they are drawn from.
class StarChestConfig final : public Platform::DataAsset {
public:
    static constexpr const char* kKey = "star_chest";
    static constexpr const char* kTag = "[StarChestConfig] ";

    std::string targetCurrencyName = "Star";
    int GoalAmount = 100;
    int rewardsPerGoal = 3;  // 1 to 5

    // The registry's currency of `targetCurrencyName`; null when absent.
    std::shared_ptr<GameCurrency> TargetCurrency() const;
    // The pool, made on first use; entries naming nothing loaded are left out.
    const std::vector<std::shared_ptr<Rewards::IRewardable>>& RewardPool() const;
    int RewardPoolCount() const { return static_cast<int>(RewardPool().size()); }
    // Replaces the pool (tests and tools).
    void SetRewardPool(std::vector<std::shared_ptr<Rewards::IRewardable>> pool);

    // A shuffle bag over the pool: no index repeats before every entry was
    // drawn once. Empty for an empty pool or rewardsPerGoal below 1.
    std::vector<int> GetRandomRewardIndices() const;
    // Indices outside the pool are skipped with a warning.
    std::vector<std::shared_ptr<Rewards::IRewardable>> GetRewardsByIndices(const std::vector<int>& indices) const;
    std::vector<std::shared_ptr<Rewards::IRewardable>> GetRandomRewards() const;
    bool IsValidConfig() const;
    void TestRandomRewards() const;

protected:
    void Read(const Platform::AssetReader& in) override;

private:
    Rewards::RewardEntries entries_;
    mutable bool made_ = false;
    mutable std::vector<std::shared_ptr<Rewards::IRewardable>> pool_;
};

}  // namespace Zorvik::Features::StarChest
