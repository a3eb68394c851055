#pragma once

#include <memory>
#include <string>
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

    // A reward drawn from the pool, or null when the draw misses, the pool
    // is empty or the drawn entry is empty.
    std::shared_ptr<Zorvik::Features::Rewards::IRewardable> PickRandomReward() const;
    // Adds the rewards read from the file to the pool: once, when the
    // currencies and items they name are loaded (the first draw does it).
    void ResolveRewardPool() const;

protected:
    void Read(const Zorvik::Platform::AssetReader& in) override;
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<ConsolationReward>(); }
    void CopyFieldsFrom(const GameItem& from) override;

private:
    // One "rewardPool" entry of the file: the reward kind's full name and
    // its record; an empty kind for an empty entry.
    struct PoolRecord {
        std::string type;
        std::string record;
    };
    std::vector<PoolRecord> poolRecords_;
    mutable bool poolResolved_ = false;
    mutable std::vector<std::shared_ptr<Zorvik::Features::Rewards::IRewardable>> filePool_;
};

}  // namespace Emberlane
