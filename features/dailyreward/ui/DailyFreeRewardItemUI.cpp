/*
 * Claims the free reward through the manager and runs the countdown shown afterwards. UpdateUI
 * sets the text at once when the state is Claimed, and Update then renews it at intervals; in
 * other states the label is hidden and Update does nothing.
 */
#include "features/dailyreward/ui/DailyFreeRewardItemUI.h"

#include "features/dailyreward/DailyRewardManager.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::Rewards::DailyReward {

void DailyFreeRewardItemUI::Claim() {
    if (auto* manager = DailyRewardManager::Instance()) manager->ClaimFreeReward();
}

void DailyFreeRewardItemUI::UpdateUI() {
    DailyRewardItemUI::UpdateUI();
    if (auto* text = countdownText.Get()) text->gameObject().SetActive(State() == RewardState::Claimed);
    if (State() == RewardState::Claimed) RefreshCountdown();
}

void DailyFreeRewardItemUI::RefreshCountdown() {
    auto* manager = DailyRewardManager::Instance();
    // Without a manager the label keeps its last text.
    if (State() != RewardState::Claimed || !manager) return;
    if (auto* text = countdownText.Get()) text->SetPlainText(manager->CountDownNextDailyReset());
}

void DailyFreeRewardItemUI::Update() {
    if (State() != RewardState::Claimed) return;
    const double now = engine().Time().time;
    if (now < nextUpdateTime_) return;
    RefreshCountdown();
    // Counted from this refresh, not from a fixed grid: a refresh at 10.2 with interval 1 allows
    // the next from 11.2.
    nextUpdateTime_ = now + updateInterval;
}

}  // namespace Zorvik::Features::Rewards::DailyReward
