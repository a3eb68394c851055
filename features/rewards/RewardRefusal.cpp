/*
 * Turns refused rewards into at most one toast per call, so a list with several refusals does not
 * flood the player. Tell asks CanReward and grants nothing, while GrantEach grants and goes by
 * what Reward returns; both hand the first refused reward to Toast, which logs it and shows its
 * message if there is one.
 */
#include "features/rewards/RewardRefusal.h"

#include "platform/base/Log.h"
#include "services/notify/NotifyPopupManager.h"

namespace Zorvik::Features::Rewards {

void RewardRefusal::Toast(const IRewardable& refused) {
    const std::string message = refused.RefusalMessage();
    Platform::Log::Warning("The reward " + refused.Description() + " cannot be granted now" +
                           (message.empty() ? std::string() : ": " + message));
    if (!message.empty()) Utilities::NotifyPopup::NotifyPopupManager::ShowToast(message);
}

bool RewardRefusal::Tell(const List& rewards) {
    for (const auto& reward : rewards)
        if (reward && !reward->CanReward()) {
            Toast(*reward);
            return true;
        }
    return false;
}

RewardRefusal::List RewardRefusal::GrantEach(const List& rewards) {
    List granted;
    bool told = false;
    // The loop goes on after a refusal: with A granted, B refused and C granted, the result is A
    // and C.
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (reward->Reward({})) {
            granted.push_back(reward);
        } else if (!told) {
            told = true;
            Toast(*reward);
        }
    }
    return granted;
}

}  // namespace Zorvik::Features::Rewards
