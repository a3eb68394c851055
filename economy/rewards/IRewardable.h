#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::Rewards {

// Something the game hands out at once and shows as an icon with a text.
class IRewardable {
public:
    virtual ~IRewardable() = default;

    virtual std::shared_ptr<Platform::Sprite> Icon() const = 0;
    virtual int Amount() const = 0;
    // Empty below 2, else "x<amount>".
    virtual std::string ShortDescription() const {
        return Amount() < 2 ? std::string() : Platform::TextFormat::Format("x{0}", Amount());
    }
    virtual std::string Description() const = 0;
    // Grants at once, then calls `onRewarded` (when given) with the amount.
    // False, granting nothing and calling nothing, when the reward lacks what
    // it grants or its receiver takes none of it.
    virtual bool Reward(std::function<void(int)> onRewarded) = 0;
    // Whether Reward would grant now, changing nothing.
    virtual bool CanReward() const { return true; }
    // What tells the player why Reward would grant nothing now; empty when
    // it would grant, or when the refusal is nothing the player can mend.
    virtual std::string RefusalMessage() const { return {}; }
};

}  // namespace Zorvik::Features::Rewards
