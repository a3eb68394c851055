/*
 * Keeps a saved position in the building sequence and drives the loading, release and replacement
 * of the object at that position. Awake claims the single instance and reads the progress; Start
 * then begins the load and listens for synchronised changes. Loads run as routines that wait on an
 * instantiate operation, and currentBuildingHandle_ tells which operation still counts. A loaded,
 * unfinished building is announced through LobbyEvents, and CheckToLoadNextBuilding later moves
 * the index on, saves it and swaps the object.
 */
#include "lobby/buildings/BuildingManager.h"

#include "core/sdk/ZKit.h"
#include "lobby/buildings/BuildingRecords.h"
#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::ZKit;
using P::TextFormat;

// With 5 buildings, index 3 gives true (3 < 4) and index 4 gives false; without a config there is
// nothing more to load.
bool BuildingManager::HasMoreBuildings() const {
    return buildingConfig && currentBuildingIndex_ < buildingConfig->TotalBuildingsCount() - 1;
}

void BuildingManager::Awake() {
    if (auto* live = instance_.Get(); live && live != this) {
        engine().Destroy(gameObject());
        return;
    }
    instance_ = this;
    Initialize();
}

void BuildingManager::Initialize() {
    if (!buildingConfig) {
        P::Log::Error("BuildingConfig is not assigned to BuildingManager!");
        return;
    }
    // Both fields go back to their defaults first because this also runs after a synchronisation:
    // a missing or damaged record must read as the first building, not keep the earlier progress.
    currentBuildingIndex_ = 0;
    isLastBuildingCompleted_ = false;
    if (ZKit::SaveLoad::HasKey(kSaveKey)) {
        const std::string text = ZKit::SaveLoad::Load(kSaveKey, std::string());
        if (!text.empty())
            if (auto record = BuildingManagerSaveData::FromJson(kSaveKey, text)) {
                currentBuildingIndex_ = record->currentBuildingIndex;
                isLastBuildingCompleted_ = record->isLastBuildingCompleted;
            }
    }
    if (currentBuildingIndex_ < 0) {
        P::Log::Warning(TextFormat::Format("The stored building index {0} is below 0 and is read as 0",
                                           currentBuildingIndex_));
        currentBuildingIndex_ = 0;
    }
    const int total = buildingConfig->TotalBuildingsCount();
    // A record past the end lands on the last entry: stored index 7 with 5 buildings becomes 4. An
    // empty sequence gives -1, which LoadBuildingAt rejects as invalid.
    if (currentBuildingIndex_ >= total) {
        currentBuildingIndex_ = total - 1;
        isLastBuildingCompleted_ = true;
    }
    hasInitialized_ = true;
}

void BuildingManager::Start() {
    // A duplicate manager has already asked for its own destruction in Awake, so it must neither
    // write progress nor start a load.
    if (!buildingConfig || instance_.Get() != this) return;
    // The progress as it was found (the first building when there was none)
    // is no play: on the account it never outranks another install's.
    ZKit::SaveLoad::SaveAsDefault(kSaveKey, ProgressText());
    StartRoutine(LoadBuildingAt(currentBuildingIndex_));
    // Progress another device brought in is gone on from, as after a start.
    ZKit::SaveLoad::OnChangedBySync()
        .Subscribe([this](const Zorvik::SaveHandlers::SavedKeys& keys) {
            if (!keys.contains(kSaveKey)) return;
            // Initialize overwrites the index, so the old one is kept to tell whether the building
            // changed. An unchanged index leaves the current object in place.
            const int was = currentBuildingIndex_;
            Initialize();
            if (currentBuildingIndex_ != was) StartRoutine(NextBuilding(currentBuildingIndex_));
        })
        .AddTo(*this);
}

void BuildingManager::OnDestroy() {
    // A duplicate being destroyed must not clear the live manager's registration.
    if (instance_.Get() == this) instance_.Reset();
    ReleaseCurrentBuilding();
}

P::Routine BuildingManager::LoadBuildingAt(int index) {
    loadFailed_ = false;
    if (!buildingConfig || !buildingConfig->IsValidIndex(index)) {
        P::Log::Error(TextFormat::Format("Invalid building index: {0}. Total buildings: {1}", index,
                                         buildingConfig ? buildingConfig->TotalBuildingsCount() : 0));
        loadFailed_ = true;
        co_return;
    }
    const std::string key = buildingConfig->GetBuildingAtIndex(index);
    if (key.empty()) {
        P::Log::Error(TextFormat::Format("Building reference at index {0} is null!", index));
        loadFailed_ = true;
        co_return;
    }
    P::Log::Info(TextFormat::Format("Loading building {0}...", index));
    auto* parent = buildingSpawnParent.Get();
    auto& loader = engine().Service<P::AssetLoader>();
    auto op = loader.InstantiateAsync(key, parent ? &parent->transform() : nullptr);
    // Stored before the wait so that ReleaseCurrentBuilding can give back a load still in
    // progress. Doing so empties the member, and a later load replaces it, which the comparison
    // after the wait detects.
    currentBuildingHandle_ = op;
    co_await op;
    // Released for a later load (progress a synchronisation brought in):
    // that one decides.
    if (currentBuildingHandle_ != op) co_return;
    if (!op->Succeeded() || !op->Result()) {
        P::Log::Error(TextFormat::Format("Failed to load building at index {0}: {1}", index, op->Error()));
        currentBuildingHandle_.reset();
        loadFailed_ = true;
        co_return;
    }
    P::GameObject& made = *op->Result().Get();
    currentBuilding_ = made.GetComponent<Building>();
    if (!currentBuilding_) {
        P::Log::Error(TextFormat::Format("Building prefab at index {0} does not have a Building component!", index));
        ReleaseCurrentBuilding();
        loadFailed_ = true;
        co_return;
    }
    // A building that is already complete stays current but is not announced as ready to build.
    if (currentBuilding_->CheckAndTriggerBuildingCompletion()) {
        P::Log::Info(TextFormat::Format("Building {0} is already completed!", index));
        co_return;
    }
    P::Log::Info(TextFormat::Format("Successfully loaded building {0}: {1}", index, made.Name()));
    LobbyEvents::OnBuildingReadyToBuild().OnNext(currentBuilding_);
}

void BuildingManager::CheckToLoadNextBuilding() {
    P::Log::Info(TextFormat::Format("Building {0} completed!", currentBuildingIndex_));
    if (HasMoreBuildings()) {
        // The new index is saved before the load starts, so a game stopped during the load resumes
        // at the new building.
        ++currentBuildingIndex_;
        SaveProgress();
        StartRoutine(NextBuilding(currentBuildingIndex_));
        return;
    }
    // Set before the event because delivery is synchronous: a handler that asks
    // IsLastBuildingCompleted already gets true.
    isLastBuildingCompleted_ = true;
    LobbyEvents::OnLastBuildingCompleted().OnNext(true);
    SaveProgress();
}

P::Routine BuildingManager::NextBuilding(int index) {
    // LoadBuildingAt overwrites the handle, so the old building has to be released first, while
    // the manager still holds it.
    ReleaseCurrentBuilding();
    co_await LoadBuildingAt(index);
}

void BuildingManager::ReleaseCurrentBuilding() {
    // Moving the handle out leaves the member empty before the loader is called. The loader may be
    // absent, in which case the references are still cleared.
    if (auto handle = std::move(currentBuildingHandle_)) {
        currentBuildingHandle_.reset();
        if (auto* loader = engine().FindService<P::AssetLoader>()) loader->Release(handle);
    }
    currentBuilding_.Reset();
}

std::string BuildingManager::ProgressText() const {
    return BuildingManagerSaveData{currentBuildingIndex_, isLastBuildingCompleted_}.ToJson();
}

void BuildingManager::SaveProgress() const { ZKit::SaveLoad::Save(kSaveKey, ProgressText()); }

}  // namespace Emberlane
