#include "economy/items/ConsolationReward.h"

#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/assets/AssetReader.h"

namespace Emberlane {

using Zorvik::Platform::Random;
namespace Rewards = Zorvik::Features::Rewards;

void ConsolationReward::Read(const Zorvik::Platform::AssetReader& in) {
    SingleUnitItem::Read(in);
    in.Read("chance", chance);
    poolRecords_.clear();
    const auto* pool = in.Find("rewardPool");
    if (!pool) return;
    if (!pool->is_array()) {
        in.Warn("rewardPool", "should be a list of rewards");
        return;
    }
    for (std::size_t i = 0; i < pool->size(); ++i) {
        const auto& entry = (*pool)[i];
        if (entry.is_null()) {
            poolRecords_.push_back({});
            continue;
        }
        auto type = entry.is_object() ? entry.find("$type") : entry.end();
        if (type == entry.end() || !type->is_string()) {
            in.Warn("rewardPool[" + std::to_string(i) + "]", "should be a reward with its \"$type\"; left out");
            continue;
        }
        auto record = entry;
        record.erase("$type");
        poolRecords_.push_back({type->get<std::string>(), record.dump()});
    }
}

void ConsolationReward::CopyFieldsFrom(const GameItem& from) {
    SingleUnitItem::CopyFieldsFrom(from);
    if (auto* c = dynamic_cast<const ConsolationReward*>(&from)) {
        chance = c->chance;
        rewardPool = c->rewardPool;
        poolRecords_ = c->poolRecords_;
        poolResolved_ = c->poolResolved_;
        filePool_ = c->filePool_;
    }
}

void ConsolationReward::ResolveRewardPool() const {
    if (poolResolved_) return;
    poolResolved_ = true;
    for (const auto& entry : poolRecords_) {
        if (entry.type.empty()) {
            filePool_.push_back(nullptr);
            continue;
        }
        auto reward = Rewards::RewardFactory::CreateReward(entry.type);
        if (!reward) continue;  // the factory logged why
        if (auto* currency = dynamic_cast<Rewards::CurrencyReward*>(reward.get())) {
            currency->Deserialize(entry.record);
            if (!currency->Currency()) continue;
        } else if (auto* item = dynamic_cast<Rewards::GameItemReward*>(reward.get())) {
            item->Deserialize(entry.record);
            if (!item->GetGameItem()) continue;
        } else {
            Zorvik::Platform::Log::Warning("Consolation reward \"" + ItemId() + "\": a " + entry.type +
                                           " has no record form; left out of the pool");
            continue;
        }
        filePool_.push_back(std::move(reward));
    }
}

std::shared_ptr<Rewards::IRewardable> ConsolationReward::PickRandomReward() const {
    ResolveRewardPool();
    const int draw = Random::Range(0, 100);
    if (!(static_cast<float>(draw) < chance)) return nullptr;
    const std::size_t size = rewardPool.size() + filePool_.size();
    if (size == 0) return nullptr;
    const std::size_t i = Random::Index(size);
    return i < rewardPool.size() ? rewardPool[i] : filePool_[i - rewardPool.size()];
}

}  // namespace Emberlane
