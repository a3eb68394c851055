#include "economy/items/ConsolationReward.h"

#include "platform/Random.h"
#include "platform/assets/AssetReader.h"

namespace Emberlane {

using Zorvik::Platform::Random;

void ConsolationReward::Read(const Zorvik::Platform::AssetReader& in) {
    SingleUnitItem::Read(in);
    in.Read("chance", chance);
}

void ConsolationReward::CopyFieldsFrom(const GameItem& from) {
    SingleUnitItem::CopyFieldsFrom(from);
    if (auto* c = dynamic_cast<const ConsolationReward*>(&from)) {
        chance = c->chance;
        rewardPool = c->rewardPool;
    }
}

std::shared_ptr<Zorvik::Features::Rewards::IRewardable> ConsolationReward::PickRandomReward() const {
    const int draw = Random::Range(0, 100);
    if (!(static_cast<float>(draw) < chance)) return nullptr;
    if (rewardPool.empty()) return nullptr;
    return rewardPool[Random::Index(rewardPool.size())];
}

}  // namespace Emberlane
