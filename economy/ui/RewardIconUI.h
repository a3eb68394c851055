#pragma once

#include "economy/rewards/IRewardable.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::Rewards {

// One reward's icon with its short text under it. With `showSingleAmount`
// a reward of one, whose short text is empty, reads "x1" like its
// neighbours (for rows of rewards on offer).
class RewardIconUI final : public Platform::Component {
public:
    Platform::Handle<Platform::Image> icon;
    Platform::Handle<Platform::TextLabel> description;
    bool showSingleAmount = false;

    void SetData(const IRewardable& reward);
};

}  // namespace Zorvik::Features::Rewards
