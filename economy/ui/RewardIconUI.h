#pragma once

#include "economy/rewards/IRewardable.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::Rewards {

// One reward's icon with its short text under it.
class RewardIconUI final : public Platform::Component {
public:
    Platform::Handle<Platform::Image> icon;
    Platform::Handle<Platform::TextLabel> description;

    void SetData(const IRewardable& reward);
};

}  // namespace Zorvik::Features::Rewards
