/*
 * Turns a type name into a new, empty reward through a map of creator functions. The map is filled
 * from the fixed ProgramKinds table, and CreateReward, GetRegisteredTypes and IsTypeRegistered
 * call Initialize themselves, so callers need no set-up step. The map and its flag are static, so
 * the whole program shares one registry.
 */
#include "economy/rewards/RewardFactory.h"

#include <exception>
#include <vector>

#include "economy/hearts/UnlimitedHeart.h"
#include "economy/rewards/CurrencyReward.h"
#include "economy/rewards/GameItemReward.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::Rewards {

using Platform::Log;

const std::vector<RewardFactory::Kind>& RewardFactory::ProgramKinds() {
    // A row with a null creator is a known name that can't be made, and its last text is the
    // reason CreateReward logs. A new reward kind needs a row here before it can be created by
    // name.
    static const std::vector<Kind> kinds = {
        {"Zorvik.Features.Rewards.IRewardable", nullptr, "cannot create an instance of an interface"},
        {CurrencyReward::kTypeName, [] { return std::make_shared<CurrencyReward>(); }, ""},
        {GameItemReward::kTypeName, [] { return std::make_shared<GameItemReward>(); }, ""},
        {Emberlane::UnlimitedHeart::kTypeName, [] { return std::make_shared<Emberlane::UnlimitedHeart>(); }, ""},
    };
    return kinds;
}

void RewardFactory::Initialize() {
    if (isInitialized) return;
    try {
        // Filled aside and moved in at the end: if something throws midway, rewardTypes and the
        // flag stay as they were and the next call tries again.
        std::map<std::string, Creator> made;
        for (const auto& kind : ProgramKinds()) {
            // Skips rows that can't be made; of two rows with the same name the first wins.
            if (!kind.create || made.count(kind.name)) continue;
            made.emplace(kind.name, kind.create);
            Log::Info(std::string("[RewardFactory] Registered reward type: ") + kind.name);
        }
        rewardTypes = std::move(made);
        isInitialized = true;
        Log::Info(Platform::TextFormat::Format("[RewardFactory] Initialized with {0} reward types",
                                               static_cast<int>(rewardTypes.size())));
    } catch (const std::exception& e) {
        Log::Error(std::string("[RewardFactory] Error during initialization: ") + e.what());
    }
}

std::shared_ptr<IRewardable> RewardFactory::CreateReward(const std::string& typeName) {
    if (typeName.empty()) {
        Log::Error("[RewardFactory] Cannot create reward: typeName is null or empty");
        return nullptr;
    }
    Initialize();
    if (auto it = rewardTypes.find(typeName); it != rewardTypes.end()) return it->second();
    // Reached when the map lacks the name: a kind without a creator, an unknown name, or a name
    // asked for after Initialize failed. The interface's own name, for example, matches the first
    // row, has no creator and so ends in an error and null.
    for (const auto& kind : ProgramKinds()) {
        if (typeName != kind.name) continue;
        if (!kind.create) {
            Log::Error("[RewardFactory] Error creating reward of type " + typeName + ": " + kind.whyNot);
            return nullptr;
        }
        auto made = kind.create();
        rewardTypes.emplace(typeName, kind.create);
        Log::Info("[RewardFactory] Dynamically discovered and cached reward type: " + typeName);
        return made;
    }
    Log::Error("[RewardFactory] Unknown reward type: " + typeName);
    return nullptr;
}

// Hands back a copy, so a caller's changes to it don't reach the registry.
std::map<std::string, RewardFactory::Creator> RewardFactory::GetRegisteredTypes() {
    Initialize();
    return rewardTypes;
}

bool RewardFactory::IsTypeRegistered(const std::string& typeName) {
    Initialize();
    return rewardTypes.count(typeName) > 0;
}

void RewardFactory::Reinitialize() {
    // With the flag still set, Initialize would return at once and leave the map empty.
    isInitialized = false;
    rewardTypes.clear();
    Initialize();
}

}  // namespace Zorvik::Features::Rewards
