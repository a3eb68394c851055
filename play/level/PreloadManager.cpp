/*
 * Loads the level and meal tables by key and answers questions about the player's progress from
 * them. Awake starts both loads, and their callbacks fill `levelConfig` and `mealUIConfig` later,
 * so the queries also have to cope with a table that is still null. The level index comes from the
 * current user data handler at each call and is not kept here; ChangeNextLevel is the one place
 * that writes it.
 */
#include "play/level/PreloadManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/assets/AssetLoader.h"
#include "play/player/LevelProgress.h"
#include "play/player/UserDataHandler.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/object/World.h"

namespace Emberlane {

using Zorvik::Platform::AssetLoader;
using Zorvik::Platform::Engine;
using Zorvik::Platform::Handle;

// An instance whose object is already being destroyed counts as absent, so callers don't hold on
// to one about to go.
PreloadManager* PreloadManager::Find() {
    PreloadManager* found = Engine::Current().FindFirstActive<PreloadManager>();
    return found && !found->gameObject().IsDestroying() ? found : nullptr;
}

// No value means the table is not in yet, while a loaded table without levels gives 0; callers
// have to tell the two apart.
std::optional<int> PreloadManager::LevelCount() {
    const PreloadManager* holder = Find();
    if (!holder || !holder->levelConfig) return std::nullopt;
    return static_cast<int>(holder->levelConfig->levelDatas.size());
}

void PreloadManager::Awake() {
    Singleton::Awake();
    // The base step can leave this object marked for destruction, and such an object must not
    // start loads.
    if (gameObject().IsDestroying()) return;
    LoadTables();
}

void PreloadManager::LoadTables() {
    // The flag is never cleared, so the loads are started by the first call alone.
    if (loading_) return;
    loading_ = true;
    auto& loader = engine().Service<AssetLoader>();
    Handle<PreloadManager> self(this);
    if (!levelConfig) {
        auto op = loader.LoadAsset<LevelConfigSO>(kLevelConfigKey);
        // The callback holds the operation weakly, because an operation that owns a callback
        // owning it back would never be freed. The handle `self` turns false if this component is
        // gone before the load ends.
        op->OnCompleted([self, weak = std::weak_ptr(op)] {
            auto op = weak.lock();
            if (!self || !op) return;
            if (op->Succeeded() && !self->levelConfig) self->levelConfig = op->Result();
            else
                Zorvik::Platform::Log::Error("Level table \"" + std::string(kLevelConfigKey) + "\" failed to load: " +
                                             op->Error());
        });
    }
    if (!mealUIConfig) {
        auto op = loader.LoadAsset<MealConfigSO>(kMealConfigKey);
        op->OnCompleted([self, weak = std::weak_ptr(op)] {
            auto op = weak.lock();
            if (!self || !op) return;
            if (op->Succeeded() && !self->mealUIConfig) self->mealUIConfig = op->Result();
            else
                Zorvik::Platform::Log::Error("Meal table \"" + std::string(kMealConfigKey) + "\" failed to load: " +
                                             op->Error());
        });
    }
}

LevelData PreloadManager::GetCurrentLevel() const {
    const int index = UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(false);
    if (!levelConfig) {
        Zorvik::Platform::Log::Error("The level table is not loaded; playing an empty level");
        return LevelData();
    }
    return levelConfig->CopyOfLevel(index);
}

// The threshold itself counts: with a threshold of 10, index 10 gives true and 9 gives false.
// Without a level table the answer is false.
bool PreloadManager::IsShowTripleReward() const {
    const int index = UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(false);
    return levelConfig && index >= levelConfig->LevelIndexShowTripleRewards;
}

bool PreloadManager::IsGoToLobby() const {
    const int index = UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(false);
    return levelConfig && index >= levelConfig->GoToLobbyFromLevelIndex;
}

void PreloadManager::ChangeNextLevel() const {
    // Against no levels the next counter would be 0, saved over the player's.
    if (!levelConfig || levelConfig->levelDatas.empty()) {
        Zorvik::Platform::Log::Error(std::string("The level table is ") + (levelConfig ? "empty" : "not loaded") +
                                     "; the level counter is left as it is");
        return;
    }
    IUserData& data = UserDataHandlers::CurrentHandler();
    const int levels = static_cast<int>(levelConfig->levelDatas.size());
    // The counter after the level just played, unless the saved one is past
    // it already: another install's win a synchronisation brought in while
    // this level was played counts once, and no level is skipped.
    const int played = LevelProgress::NextCounter(data.GetCurrentLevelIndex(false), levels);
    // The larger counter wins, so the saved one is not moved back: with `played` at 5, a clamped
    // counter of 7 stays 7, while one of 4 becomes 5.
    data.SetCurrentLevelIndex(std::max(LevelProgress::ClampCounter(data.GetCurrentLevelIndex(true), levels), played));
}

void PreloadManager::Register(Engine& engine) {
    engine.Templates().Register(kTemplateKey, [](Zorvik::Platform::GameObject& root) {
        root.AddComponent<PreloadManager>();
    });
}

}  // namespace Emberlane
