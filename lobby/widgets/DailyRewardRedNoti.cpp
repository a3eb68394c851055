/*
 * Asks the daily reward manager whether the dot is due; no manager gives no value, which Refresh
 * treats as hidden.
 */
#include "lobby/widgets/DailyRewardRedNoti.h"

#include "features/dailyreward/DailyRewardManager.h"

namespace Emberlane {

std::optional<bool> DailyRewardRedNoti::Waiting() const {
    auto* manager = Zorvik::Features::Rewards::DailyReward::DailyRewardManager::Instance();
    if (!manager) return std::nullopt;
    return manager->CheckToShowRedNoti();
}

}  // namespace Emberlane
