/*
 * Fills one icon tile from a reward, leaving out the picture or the text when its handle is empty.
 */
#include "economy/ui/RewardIconUI.h"

#include <string>

#include "platform/base/TextFormat.h"

namespace Zorvik::Features::Rewards {

void RewardIconUI::SetData(const IRewardable& reward) {
    if (auto* image = icon.Get()) image->SetSprite(reward.Icon());
    if (auto* label = description.Get()) {
        std::string text = reward.ShortDescription();
        // An amount of 0 has an empty short text as well, but it stays blank.
        if (text.empty() && showSingleAmount && reward.Amount() == 1) text = Platform::TextFormat::Format("x{0}", 1);
        label->SetText(std::move(text));
    }
}

}  // namespace Zorvik::Features::Rewards
