#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/rewards/IRewardable.h"

namespace Zorvik::Testing {

// Two Shuffle boosters, refused while the inventory is `full` ("You can't
// hold more Shuffle"), granted once there is room.
class FullBoosterReward final : public Features::Rewards::IRewardable {
public:
    bool full = true;
    int granted = 0;

    std::shared_ptr<Platform::Sprite> Icon() const override { return nullptr; }
    int Amount() const override { return 2; }
    std::string Description() const override { return "Shuffle x 2"; }
    bool Reward(std::function<void(int)> onRewarded) override {
        if (full) return false;
        ++granted;
        if (onRewarded) onRewarded(Amount());
        return true;
    }
    bool CanReward() const override { return !full; }
    std::string RefusalMessage() const override { return full ? "You can't hold more Shuffle" : ""; }
};

}  // namespace Zorvik::Testing
