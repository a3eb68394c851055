#include "economy/ui/RewardIconUI.h"

namespace Zorvik::Features::Rewards {

void RewardIconUI::SetData(const IRewardable& reward) {
    if (auto* image = icon.Get()) image->SetSprite(reward.Icon());
    if (auto* label = description.Get()) label->SetText(reward.ShortDescription());
}

}  // namespace Zorvik::Features::Rewards
