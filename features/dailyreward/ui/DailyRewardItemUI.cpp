/*
 * Provides the shared behaviour of reward items: SetData and SetState store the state and then
 * call the virtual UpdateUI to show it. A click goes through the refusal check and then to the
 * virtual Claim, which derived items fill in.
 */
#include "features/dailyreward/ui/DailyRewardItemUI.h"

#include "features/rewards/RewardRefusal.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::Rewards::DailyReward {

void DailyRewardItemUI::Awake() {
    // A reward that cannot be granted now is told and not claimed (no
    // advert is watched for it).
    if (auto* button = claimButton.Get())
        button->OnClick()
            .AddListener([this] {
                // reward_ is read at the click, so the check covers the reward shown now, not the
                // one at Awake.
                if (!RewardRefusal::Tell({reward_})) Claim();
            })
            .AddTo(*this);
}

void DailyRewardItemUI::SetData(std::shared_ptr<IRewardable> reward, RewardState state) {
    // Hides the item and returns early, leaving the previous reward and state stored.
    if (!reward) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    reward_ = std::move(reward);
    currentState_ = state;
    if (auto* i = icon.Get()) i->SetData(*reward_);
    // Must come after the fields are set, since UpdateUI reads currentState_.
    UpdateUI();
}

void DailyRewardItemUI::SetState(RewardState newState) {
    currentState_ = newState;
    UpdateUI();
}

void DailyRewardItemUI::UpdateUI() {
    if (auto* go = claimedState.Get()) go->SetActive(currentState_ == RewardState::Claimed);
    if (auto* go = readyToClaimState.Get()) go->SetActive(currentState_ == RewardState::ReadyToClaim);
    if (auto* go = lockedState.Get()) go->SetActive(currentState_ == RewardState::Locked);
    if (auto* button = claimButton.Get()) button->SetInteractable(currentState_ == RewardState::ReadyToClaim);
}

}  // namespace Zorvik::Features::Rewards::DailyReward
