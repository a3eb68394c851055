#pragma once

#include <memory>
#include <vector>

#include "economy/items/SingleUnitItem.h"
#include "economy/rewards/IRewardable.h"

namespace Emberlane {

// A one-off item that may hand out one reward of its pool.
class ConsolationReward final : public SingleUnitItem {
public:
    // Editor fields: the chance in percent (0 never picks, 100 always does).
    float chance = 0;
    std::vector<std::shared_ptr<Zorvik::Features::Rewards::IRewardable>> rewardPool;

    // A reward drawn from the pool, or null when the draw misses or the pool is empty.
    std::shared_ptr<Zorvik::Features::Rewards::IRewardable> PickRandomReward() const;

protected:
    void Read(const Zorvik::Platform::AssetReader& in) override;
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<ConsolationReward>(); }
    void CopyFieldsFrom(const GameItem& from) override;
};

}  // namespace Emberlane
