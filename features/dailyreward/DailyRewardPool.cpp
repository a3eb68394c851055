/*
 * Fills the pool from the asset loader, as a routine that waits for the load to finish. isLoaded_
 * is set only once the packages are in the list, so after a failed load a later call tries again,
 * and after a good one it ends at once.
 */
#include "features/dailyreward/DailyRewardPool.h"

#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"

namespace Zorvik::Features::Rewards::DailyReward {

Platform::Routine DailyRewardPool::LoadRewardPackages() {
    if (isLoaded_) co_return;
    auto load = engine().Service<Platform::AssetLoader>().LoadAssetsByLabel(addressableKey);
    co_await load;
    if (!load->Succeeded()) {
        Platform::Log::Error("Failed to load daily reward packages: " + load->Error());
        co_return;
    }
    for (auto& package : load->ResultsOf<DailyRewardPackage>()) rewardPackages_.push_back(std::move(package));
    isLoaded_ = true;
    Platform::Log::Info("Loaded " + std::to_string(rewardPackages_.size()) + " daily reward packages");
}

// Replaces the list instead of adding to it; a later LoadRewardPackages then does nothing.
void DailyRewardPool::SetPackages(std::vector<std::shared_ptr<DailyRewardPackage>> packages) {
    rewardPackages_ = std::move(packages);
    isLoaded_ = true;
}

}  // namespace Zorvik::Features::Rewards::DailyReward
