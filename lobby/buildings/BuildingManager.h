#pragma once

#include <memory>
#include <string>

#include "economy/currency/ISavableData.h"
#include "lobby/buildings/Building.h"
#include "lobby/buildings/BuildingConfig.h"
#include "platform/assets/InstantiateOperation.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

namespace Emberlane {

// Which building of the sequence is current and whether the last one is
// finished, saved under "BuildingManager"; makes the current building's
// object from its template, releases it, and moves on to the next.
//
// One per scene: a second manager destroys its own object. Created, it
// reads the progress (a damaged record reads as missing, an index below 0
// as 0, one past the end as the last building finished); on its first
// frame it loads the current building and writes the progress it runs on.
// Progress a synchronisation brings in is read again; when it names another
// building, that one is loaded in place of the current.
class BuildingManager final : public Zorvik::Platform::Component, public Zorvik::Features::ISavableData {
public:
    static constexpr const char* kSaveKey = "BuildingManager";

    // Editor fields.
    std::shared_ptr<const BuildingConfig> buildingConfig;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> buildingSpawnParent;

    static BuildingManager* Instance() { return instance_.Get(); }
    Building* CurrentBuilding() const { return currentBuilding_.Get(); }
    int CurrentBuildingIndex() const { return currentBuildingIndex_; }
    bool IsLastBuildingCompleted() const { return isLastBuildingCompleted_; }
    bool HasInitialized() const { return hasInitialized_; }
    bool HasMoreBuildings() const;
    // The current building could not be made (logged); no building is current.
    bool LoadFailed() const { return loadFailed_; }

    std::string SaveKey() const override { return kSaveKey; }
    void Initialize() override;

    // The fully-completed popup's next-building action.
    void CheckToLoadNextBuilding();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Zorvik::Platform::Routine LoadBuildingAt(int index);
    Zorvik::Platform::Routine NextBuilding(int index);
    void ReleaseCurrentBuilding();
    void SaveProgress() const;
    std::string ProgressText() const;

    static inline Zorvik::Platform::Handle<BuildingManager> instance_;
    int currentBuildingIndex_ = 0;
    bool isLastBuildingCompleted_ = false;
    Zorvik::Platform::Handle<Building> currentBuilding_;
    std::shared_ptr<Zorvik::Platform::InstantiateOperation> currentBuildingHandle_;
    bool hasInitialized_ = false;
    bool loadFailed_ = false;
};

}  // namespace Emberlane
