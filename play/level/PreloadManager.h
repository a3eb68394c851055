#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/utilities/Singleton.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/MealConfigSO.h"

namespace Emberlane {

// Holds the level table, the meal table and the rewarded-advert placement
// names for the whole run. The object made from the "PreloadManager"
// template survives scene loads and loads both tables by key when it wakes.
class PreloadManager final : public Zorvik::Utilities::Singleton<PreloadManager> {
public:
    static constexpr const char* kTemplateKey = "PreloadManager";
    static constexpr const char* kLevelConfigKey = "levels.config";
    static constexpr const char* kMealConfigKey = "meals.config";

    // Set by the loads, or directly (tests, tools).
    std::shared_ptr<LevelConfigSO> levelConfig;
    std::shared_ptr<MealConfigSO> mealUIConfig;
    std::string RewardAdsBuyBooster = "reward_buy_booster";
    std::string RewardAdsMoreTime = "reward_more_time";
    std::string RewardAdsRefillHeart = "reward_refill_heart";
    std::string RewardAdsLevelCommplete = "reward_level_complete";
    std::string RewardsAdsMachine = "reward_machine";

    // The live instance, or null; never makes one.
    static PreloadManager* Find();
    // The number of levels once the level table is in.
    static std::optional<int> LevelCount();

    // Starts the loads of the tables not set yet.
    void LoadTables();
    bool IsLoaded() const { return levelConfig != nullptr && mealUIConfig != nullptr; }

    // The caller's own copy of the playable level; an index outside the
    // table is logged and gives the first level.
    LevelData GetCurrentLevel() const;
    bool IsShowTripleReward() const;
    bool IsGoToLobby() const;
    // Advances the saved counter by one, at most to the number of levels;
    // with no level table (or an empty one) logs an error and changes nothing.
    void ChangeNextLevel() const;

    static void Register(Zorvik::Platform::Engine& engine);

protected:
    void Awake() override;

private:
    bool loading_ = false;
};

}  // namespace Emberlane
