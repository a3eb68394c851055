#include "lobby/widgets/DailyRewardRedNoti.h"

#include "features/dailyreward/DailyRewardManager.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

void DailyRewardRedNoti::Refresh() {
    auto* manager = Zorvik::Features::Rewards::DailyReward::DailyRewardManager::Instance();
    if (!manager) missing_.Note("DailyRewardRedNoti", "daily reward");
    if (auto* dot = redNoti.Get()) dot->gameObject().SetActive(manager && manager->CheckToShowRedNoti());
}

}  // namespace Emberlane
