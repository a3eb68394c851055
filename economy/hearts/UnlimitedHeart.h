#pragma once

#include <memory>
#include <string>

#include "economy/rewards/IRewardable.h"

namespace Emberlane {

// A period of unlimited hearts, granted to the "Heart" currency.
class UnlimitedHeart final : public Zorvik::Features::Rewards::IRewardable {
public:
    static constexpr const char* kTypeName = "Emberlane.UnlimitedHeart";

    std::shared_ptr<Zorvik::Platform::Sprite> icon;
    int durationInSeconds = 0;

    std::shared_ptr<Zorvik::Platform::Sprite> Icon() const override { return icon; }
    int Amount() const override { return 1; }
    // "{0:D2} mins" of the whole minutes.
    std::string ShortDescription() const override;
    std::string Description() const override { return "Unlimited Heart"; }
    // Grants the period to the "Heart" currency, then calls back with 1;
    // false, doing nothing, when that currency is missing or no heart currency.
    bool Reward(std::function<void(int)> onRewarded) override;
    bool CanReward() const override;
};

}  // namespace Emberlane
