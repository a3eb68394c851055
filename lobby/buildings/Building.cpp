/*
 * Keeps a building's progress through its ordered parts, on screen and in the save store.
 * LoadRecord hands stored brick counts to the parts, ShowAvailableParts works out the current part
 * from their completion, and GetNextBuildingPart moves on and saves. The current index is not
 * stored; it is derived from the parts, so they must be loaded before it is computed. Awake loads
 * and Start shows, in that order.
 */
#include "lobby/buildings/Building.h"

#include <algorithm>

#include "core/sdk/ZKit.h"
#include "lobby/buildings/BuildingRecords.h"
#include "lobby/events/LobbyEvents.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::ZKit;

// An index equal to PartCount() means that no part is left to build, and it gives null here. An
// empty handle in the list gives null too, so callers test the result.
BuildingPart* Building::CurrentBuildingPart() const {
    if (currentBuildingPartIndex_ < 0 || currentBuildingPartIndex_ >= PartCount()) return nullptr;
    return buildingParts[static_cast<std::size_t>(currentBuildingPartIndex_)].Get();
}

std::string Building::SaveKey() const { return kKeyPrefix + gameObject().Name(); }

// A missing key, empty text or an unreadable record returns early and leaves the parts as they
// are.
void Building::LoadRecord() {
    const std::string key = SaveKey();
    if (!ZKit::SaveLoad::HasKey(key)) return;
    const std::string text = ZKit::SaveLoad::Load(key, std::string());
    if (text.empty()) return;
    auto record = BuildingSaveData::FromJson(key, text);
    if (!record) return;
    const auto& bricks = record->buildingPartCurrentBricks;
    const auto& due = record->buildingPartsToComplete;
    // Entries are matched by position and the shorter list sets the end, so parts beyond the
    // record keep their state. Counts [10, 4] with due [0] load part 0 with 10 and true, and part
    // 1 with 4 and false.
    for (std::size_t i = 0; i < buildingParts.size() && i < bricks.size(); ++i)
        if (auto* part = buildingParts[i].Get())
            part->LoadSaveData({bricks[i], std::find(due.begin(), due.end(), static_cast<int>(i)) != due.end()});
}

void Building::Start() {
    LobbyEvents::OnBrickAdded()
        .Subscribe([this](const P::Handle<BuildingPart>& part) {
            // The event is shared by all buildings, so the parent check keeps this one from saving
            // for another building's brick.
            if (auto* p = part.Get(); p && p->transform().IsChildOf(transform())) SaveRecord();
        })
        .AddTo(*this);
    // A record another device brought in is built on from, as after a start.
    ZKit::SaveLoad::OnChangedBySync()
        .Subscribe([this](const Zorvik::SaveHandlers::SavedKeys& keys) {
            if (!keys.contains(SaveKey())) return;
            const int was = currentBuildingPartIndex_;
            LoadRecord();
            ShowAvailableParts();
            // Published only when the sync moved the current part and one remains to build. A
            // record that merely changes brick counts updates the parts without announcing
            // anything.
            if (currentBuildingPartIndex_ != was && CurrentBuildingPart())
                LobbyEvents::OnBuildingReadyToBuild().OnNext(P::Handle<Building>(this));
        })
        .AddTo(*this);
    ShowAvailableParts();
    // The record as it was found (a fresh one when there was none) is no
    // play: on the account it never outranks another install's.
    ZKit::SaveLoad::SaveAsDefault(SaveKey(), RecordText());
}

// Empty handles are skipped, so they never become the current part. The result is PartCount() when
// nothing is unfinished.
int Building::FirstUnfinished() const {
    for (int i = 0; i < PartCount(); ++i) {
        auto* part = buildingParts[static_cast<std::size_t>(i)].Get();
        if (part && !part->IsCompleted()) return i;
    }
    return PartCount();
}

void Building::ShowAvailableParts() {
    // Unfinished parts are hidden first, and the current one is then switched back on. The order
    // matters, as this loop would hide it again.
    for (auto& handle : buildingParts)
        if (auto* part = handle.Get()) part->gameObject().SetActive(part->IsCompleted());
    currentBuildingPartIndex_ = FirstUnfinished();
    if (auto* current = CurrentBuildingPart()) current->gameObject().SetActive(true);
}

void Building::GetNextBuildingPart(BuildingPart*) {
    // If part 0 has just finished and part 1 was already complete, the increment gives 1 and
    // FirstUnfinished() raises it to 2. The index only moves forward here; ShowAvailableParts is
    // what can set it back.
    ++currentBuildingPartIndex_;
    // Parts finished out of order (a stored record) are passed over.
    if (currentBuildingPartIndex_ < FirstUnfinished()) currentBuildingPartIndex_ = FirstUnfinished();
    if (auto* next = CurrentBuildingPart()) {
        next->gameObject().SetActive(true);
        LobbyEvents::OnBuildingReadyToBuild().OnNext(P::Handle<Building>(this));
    } else {
        CheckAndTriggerBuildingCompletion();
    }
    SaveRecord();
}

bool Building::CheckAndTriggerBuildingCompletion() {
    // Empty handles do not hold completion back. Nothing remembers an earlier success, so each
    // call that finds the parts finished publishes the event again.
    for (auto& handle : buildingParts)
        if (auto* part = handle.Get(); part && !part->IsCompleted()) return false;
    if (auto* look = finishedAnimation.Get()) look->SetActive(true);
    LobbyEvents::OnBuildingFullyCompleted().OnNext(P::Handle<Building>(this));
    return true;
}

void Building::SaveRecord() const { ZKit::SaveLoad::Save(SaveKey(), RecordText()); }

std::string Building::RecordText() const {
    BuildingSaveData record;
    // Each slot writes a count, even an empty handle, because LoadRecord matches counts to parts
    // by position. Skipping one would shift all later counts. The completion list holds indices
    // instead, so it names only the parts concerned.
    for (std::size_t i = 0; i < buildingParts.size(); ++i) {
        const BuildingPartSaveData part = buildingParts[i] ? buildingParts[i]->GetSaveData() : BuildingPartSaveData{};
        record.buildingPartCurrentBricks.push_back(part.currentBricks);
        if (part.toComplete) record.buildingPartsToComplete.push_back(static_cast<int>(i));
    }
    return record.ToJson();
}

}  // namespace Emberlane
