#pragma once

#include <memory>

#include "economy/rewards/IRewardable.h"
#include "economy/ui/RewardIconUI.h"
#include "features/dailyreward/RewardState.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"

namespace Zorvik::Features::Rewards::DailyReward {

// One reward of the daily reward panel: its icon, its claim button and the
// objects shown in each state (each optional). A press claims, unless the
// reward cannot be granted now: then the player is told why
// (Rewards::RewardRefusal).
class DailyRewardItemUI : public Platform::Component {
public:
    Platform::Handle<RewardIconUI> icon;
    Platform::Handle<Platform::Button> claimButton;
    Platform::Handle<Platform::GameObject> claimedState;
    Platform::Handle<Platform::GameObject> readyToClaimState;
    Platform::Handle<Platform::GameObject> lockedState;

    // Without a reward the item hides; otherwise shows it in `state`.
    virtual void SetData(std::shared_ptr<IRewardable> reward, RewardState state);
    virtual void UpdateUI();
    virtual void Claim() = 0;
    void SetState(RewardState newState);
    RewardState State() const { return currentState_; }
    const std::shared_ptr<IRewardable>& Reward() const { return reward_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<IRewardable> reward_;
    RewardState currentState_ = RewardState::Locked;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
