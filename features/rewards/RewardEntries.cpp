/*
 * Keeps rewards from a data asset as pairs of kind and JSON text, and makes the reward objects
 * later. The three readers share ReadEntry for checking and splitting an entry, and each replaces
 * what was read before. Make then passes the stored pairs to MakeOne, which needs the currencies
 * and items loaded by then.
 */
#include "features/rewards/RewardEntries.h"

#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/base/Log.h"

namespace Zorvik::Features::Rewards {

using Platform::Log;

bool RewardEntries::ReadEntry(const Platform::AssetReader& in, const std::string& where,
                              const Platform::AssetReader::Json& entry, Record& out) {
    // A value that is not an object gets the end iterator, so the test below refuses it together
    // with a missing kind.
    auto type = entry.is_object() ? entry.find("$type") : entry.end();
    if (type == entry.end() || !type->is_string()) {
        in.Warn(where, "should be a reward with its \"$type\"; left out");
        return false;
    }
    // The entry is const, so the kind is removed from a copy. For example, {"$type": "A", "n": 5}
    // is stored as type A with the record {"n":5}.
    auto record = entry;
    record.erase("$type");
    out = {type->get<std::string>(), record.dump()};
    return true;
}

void RewardEntries::ReadList(const Platform::AssetReader& in, std::string_view field) {
    records_.clear();
    const auto* list = in.Find(field);
    if (!list) return;
    if (!list->is_array()) {
        in.Warn(field, "should be a list of rewards");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        Record r;
        // The index in the warning is the place in the file, such as rewards[2], even when earlier
        // entries were left out.
        if (ReadEntry(in, std::string(field) + "[" + std::to_string(i) + "]", (*list)[i], r))
            records_.push_back(std::move(r));
    }
}

void RewardEntries::ReadOne(const Platform::AssetReader& in, std::string_view field) {
    ReadValue(in, std::string(field), in.Find(field));
}

void RewardEntries::ReadValue(const Platform::AssetReader& in, const std::string& where,
                              const Platform::AssetReader::Json* value) {
    records_.clear();
    if (!value || value->is_null()) return;
    Record r;
    if (ReadEntry(in, where, *value, r)) records_.push_back(std::move(r));
}

std::shared_ptr<IRewardable> RewardEntries::MakeOne(const std::string& type, const std::string& record,
                                                    const std::string& owner) {
    auto reward = RewardFactory::CreateReward(type);
    if (!reward) return nullptr;  // the factory logged why
    // Just two kinds can be made here. Each must find its currency or item after reading the
    // record; a reward of another kind falls through to the warning, even though the factory made
    // it.
    if (auto* currency = dynamic_cast<CurrencyReward*>(reward.get())) {
        currency->Deserialize(record);
        if (currency->Currency()) return reward;
    } else if (auto* item = dynamic_cast<GameItemReward*>(reward.get())) {
        item->Deserialize(record);
        if (item->GetGameItem()) return reward;
    }
    Log::Warning(owner + ": the reward " + type + " " + record + " names nothing loaded; skipped");
    return nullptr;
}

std::vector<std::shared_ptr<IRewardable>> RewardEntries::Make(const std::string& owner, bool keepPlaces) const {
    std::vector<std::shared_ptr<IRewardable>> out;
    for (const auto& r : records_) {
        auto reward = MakeOne(r.type, r.record, owner);
        // If the second of three records fails, keepPlaces gives three entries with null in the
        // middle; without it the result has two, and the third moves up.
        if (reward || keepPlaces) out.push_back(std::move(reward));
    }
    return out;
}

}  // namespace Zorvik::Features::Rewards
