#pragma once

#include <string>
#include <vector>

#include "economy/currency/ISavableData.h"
#include "lobby/buildings/BuildingPart.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"

namespace Emberlane {

// The root of a building template: its parts in build order, which one is
// being built, and the bricks placed in each, saved under "Building_" and
// the building object's name.
//
// When created it reads its record (damaged text is logged and read as
// missing); on its first frame it shows its finished parts and the first
// unfinished one (the current part) and writes its record back. A record a
// synchronisation brings in is read again and shown the same way (a new
// current part is published as ready to build).
class Building final : public Zorvik::Platform::Component, public Zorvik::Features::ISavableData {
public:
    static constexpr const char* kKeyPrefix = "Building_";

    // Editor fields.
    std::vector<Zorvik::Platform::Handle<BuildingPart>> buildingParts;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> buildingBG;
    // Shown once every part is finished: the finished building's look.
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> finishedAnimation;

    int CurrentBuildingPartIndex() const { return currentBuildingPartIndex_; }
    // None once every part is done.
    BuildingPart* CurrentBuildingPart() const;
    int PartCount() const { return static_cast<int>(buildingParts.size()); }

    std::string SaveKey() const override;
    void Initialize() override { LoadRecord(); }

    // Moves to the next part: shows it and publishes OnBuildingReadyToBuild,
    // or, after the last, checks the building's completion; then writes
    // the record. The argument is not used.
    void GetNextBuildingPart(BuildingPart* part = nullptr);
    // When every part is finished: the finished look, OnBuildingFullyCompleted, true.
    bool CheckAndTriggerBuildingCompletion();
    void ShowAvailableParts();
    void SaveRecord() const;

protected:
    void Awake() override { LoadRecord(); }
    void Start() override;

private:
    void LoadRecord();
    int FirstUnfinished() const;
    std::string RecordText() const;

    int currentBuildingPartIndex_ = 0;
};

}  // namespace Emberlane
