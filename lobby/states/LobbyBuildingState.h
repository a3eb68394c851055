#pragma once

#include <string>

#include "lobby/buildings/BuildingManager.h"
#include "lobby/states/LobbyStateMachine.h"
#include "lobby/states/LobbyStateMachineKeys.h"
#include "platform/rx/Subscription.h"

namespace Emberlane {

// Building: the toggled widgets hidden and the building panel shown. While
// current it listens to the bus: a building ready to build shows the hold
// button while bricks are held (else "Normal"); the last landing on a full
// part completes it ("BuildingComplete" design event); a landing that
// leaves no bricks and no part to complete goes to "Normal"; the confirmed
// part-complete popup moves the building to its next part; the last
// building finished goes to "Normal". A full part whose completion never
// ran (see LobbyContext::PartToComplete) completes when the state is
// entered or its building is ready to build. A building that failed to
// load goes to "Normal" on the next frame. Its subscriptions end when it
// is left.
class LobbyBuildingState final : public LobbyState {
public:
    Zorvik::Platform::Handle<BuildingManager> buildingManager;

    std::string ID() const override { return LobbyStateMachineKeys::BUILDING; }
    void OnUpdate() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void ReadyToBuild();
    void BrickAdded(BuildingPart* part);
    // Completes the context's part to complete, if any.
    bool CompleteWaitingPart();
    void CompletePart(BuildingPart& part);
    void NextPart();
    void ToNormal();

    Zorvik::Platform::CompositeSubscription listening_;
};

}  // namespace Emberlane
