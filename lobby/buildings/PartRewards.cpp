/*
 * Turns a part's reward list from JSON text into reward objects. Each entry's "$type" selects the
 * class through RewardFactory, and its remaining fields are handed to that object to read. An
 * entry is kept once its currency or game item has been found, so one bad entry does not cost the
 * part its other rewards.
 */
#include "lobby/buildings/PartRewards.h"

#include <nlohmann/json.hpp>

#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace Rewards = Zorvik::Features::Rewards;

std::vector<std::shared_ptr<Rewards::IRewardable>> PartRewards::Make(const std::string& list, const std::string& part) {
    std::vector<std::shared_ptr<Rewards::IRewardable>> out;
    if (list.empty()) return out;
    auto json = nlohmann::json::parse(list, nullptr, false);
    // Unparsable text arrives as a discarded value, which is not an array either, so both cases
    // give an empty list.
    if (!json.is_array()) return out;
    for (const auto& item : json) {
        auto type = item.is_object() ? item.find("$type") : item.end();
        if (type == item.end() || !type->is_string()) {
            Zorvik::Platform::Log::Warning("Part " + part + ": a reward without its \"$type\" is left out");
            continue;
        }
        // The copy loses "$type" while the type iterator still points into the untouched item.
        auto record = item;
        record.erase("$type");
        auto reward = Rewards::RewardFactory::CreateReward(type->get<std::string>());
        // Stays false for a null reward or one of another class, since both casts then give null.
        bool made = false;
        if (auto* currency = dynamic_cast<Rewards::CurrencyReward*>(reward.get())) {
            currency->Deserialize(record.dump());
            made = currency->Currency() != nullptr;
        } else if (auto* gameItem = dynamic_cast<Rewards::GameItemReward*>(reward.get())) {
            gameItem->Deserialize(record.dump());
            made = gameItem->GetGameItem() != nullptr;
        }
        if (made)
            out.push_back(std::move(reward));
        else
            Zorvik::Platform::Log::Warning("Part " + part + ": the reward " + item.dump() + " is left out");
    }
    return out;
}

}  // namespace Emberlane
