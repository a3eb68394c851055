/*
 * Turns the content's consolation list into reward objects in two stages. PoolStore reads the raw
 * records when the engine service is created; the first call to Rewards makes the objects, and
 * later calls reuse them. A missing or malformed file is logged and gives an empty pool, and a bad
 * entry costs only itself, so callers must be ready for an empty list.
 */
#include "play/outcome/ConsolationPool.h"

#include <optional>

#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/JsonValues.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
namespace Rewards = Zorvik::Features::Rewards;

namespace {

// One entry of the list: its "$type", and the other fields as JSON text for the reward to
// deserialize.
struct Record {
    std::string type;
    std::string record;
};

std::vector<Record> ReadRecords(P::Engine& engine) {
    std::vector<Record> records;
    auto& loader = engine.Service<P::AssetLoader>();
    const P::CatalogEntry* entry = loader.Catalog().Find(ConsolationPool::kCatalogKey);
    if (!entry) {
        P::Log::Warning(std::string("No \"") + ConsolationPool::kCatalogKey + "\" in the catalog; no consolation rewards");
        return records;
    }
    P::AssetReader::Json json;
    std::string error;
    const auto file = loader.ContentDirectory() / entry->file;
    if (!P::JsonValues::ReadFile(file, json, error)) {
        P::Log::Error("Consolation pool " + file.string() + ": " + error);
        return records;
    }
    // A root that is not an object takes the same path as a missing list. The end check must come
    // before the iterator is read.
    auto list = json.is_object() ? json.find("consolationRewards") : json.end();
    if (list == json.end() || !list->is_array()) {
        P::Log::Error("Consolation pool " + file.string() + ": \"consolationRewards\" should be a list of rewards");
        return records;
    }
    for (const auto& item : *list) {
        auto type = item.is_object() ? item.find("$type") : item.end();
        if (type == item.end() || !type->is_string()) {
            P::Log::Warning("Consolation pool: an entry without its \"$type\" is left out");
            continue;
        }
        // The parsed list is const, so "$type" is taken out of a copy.
        auto record = item;
        record.erase("$type");
        records.push_back({type->get<std::string>(), record.dump()});
    }
    return records;
}

// Makes one reward, or null when the entry cannot be used. A currency or item that is still null
// after Deserialize means the record named an unknown one; that case falls through to the warning,
// as does a reward of another class.
std::shared_ptr<Rewards::IRewardable> Make(const Record& r) {
    auto reward = Rewards::RewardFactory::CreateReward(r.type);
    if (!reward) return nullptr;  // the factory logged why
    if (auto* currency = dynamic_cast<Rewards::CurrencyReward*>(reward.get())) {
        currency->Deserialize(r.record);
        if (currency->Currency()) return reward;
    } else if (auto* item = dynamic_cast<Rewards::GameItemReward*>(reward.get())) {
        item->Deserialize(r.record);
        if (item->GetGameItem()) return reward;
    }
    P::Log::Warning("Consolation pool: a " + r.type + " entry " + r.record + " is left out");
    return nullptr;
}

class PoolStore final : public P::EngineService {
public:
    explicit PoolStore(P::Engine& engine) : records(ReadRecords(engine)) {}
    std::vector<Record> records;
    // Empty until the first request, which tells "not made yet" apart from "made, but no entry was
    // usable".
    std::optional<std::vector<std::shared_ptr<Rewards::IRewardable>>> made;
};

}  // namespace

std::vector<std::shared_ptr<Rewards::IRewardable>> ConsolationPool::Rewards(P::Engine& engine) {
    auto& store = engine.Service<PoolStore>();
    if (!store.made) {
        // Set before the loop, so a pool whose entries all fail is not built and logged again on
        // the next call.
        store.made.emplace();
        for (const auto& r : store.records)
            if (auto reward = Make(r)) store.made->push_back(std::move(reward));
    }
    // The list is copied but its pointers are shared, so callers work with the same reward
    // objects.
    return *store.made;
}

}  // namespace Emberlane
