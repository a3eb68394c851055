/*
 * Runs the lobby while a building is being built, driven by bus events. A ready building shows the
 * hold button, landings are judged in BrickAdded, and the confirmed popup leads to NextPart.
 * CompletePart is shared by the landing path and by CompleteWaitingPart, which picks up a part
 * left full earlier. ToNormal is the way out when bricks run out, loading fails or the last
 * building is done.
 */
#include "lobby/states/LobbyBuildingState.h"

#include <nlohmann/json.hpp>

#include "lobby/events/LobbyEvents.h"
#include "platform/base/Log.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void LobbyBuildingState::OnEnter() {
    P::Log::Info("Welcome to LobbyBuilding");
    buildingManager = BuildingManager::Instance();
    if (auto* context = Context.Get()) {
        context->HideAllUIExceptBuilding();
        context->ShowBuildingUI();
    }
    listening_.Add(LobbyEvents::OnBuildingReadyToBuild().Subscribe([this](const P::Handle<Building>&) { ReadyToBuild(); }));
    listening_.Add(LobbyEvents::OnBrickAdded().Subscribe([this](const P::Handle<BuildingPart>& p) { BrickAdded(p.Get()); }));
    listening_.Add(LobbyEvents::OnGetNextBuildingPart().Subscribe([this](const P::Unit&) { NextPart(); }));
    listening_.Add(LobbyEvents::OnLastBuildingCompleted().Subscribe([this](const bool&) { ToNormal(); }));
    // Runs last, when the manager handle is set and the subscriptions are in place to hear what
    // completing a part sets off.
    CompleteWaitingPart();
}

void LobbyBuildingState::OnUpdate() {
    if (auto* manager = buildingManager.Get(); manager && manager->LoadFailed()) ToNormal();
}

void LobbyBuildingState::OnExit() {
    P::Log::Info("Exiting LobbyBuilding state");
    // Without this a second visit would add a second set of handlers and each event would be
    // handled twice.
    listening_.Clear();
}

void LobbyBuildingState::ReadyToBuild() {
    if (CompleteWaitingPart()) return;  // its popup's confirmation goes on
    auto* context = Context.Get();
    if (context && context->HasBricks())
        context->ShowHoldToBuildBtn(true);
    else
        ToNormal();
}

void LobbyBuildingState::BrickAdded(BuildingPart* part) {
    auto* context = Context.Get();
    // With three bricks in the air the first two landings stop here. The third decides, which
    // needs its OnBrickStopMoving to have lowered the count to 0 before this event.
    if (!context || context->HasFlyingBricks()) return;  // the last brick in the air decides
    // IsCompleted keeps a part that is already done from being completed and reported again.
    if (part && !part->IsCompleted() && part->CheckIsCompleted()) {
        CompletePart(*part);
        return;
    }
    if (!context->HasBricks()) ToNormal();
}

bool LobbyBuildingState::CompleteWaitingPart() {
    auto* context = Context.Get();
    auto* part = context ? context->PartToComplete() : nullptr;
    if (!part || !part->CheckIsCompleted()) return false;
    CompletePart(*part);
    return true;
}

void LobbyBuildingState::CompletePart(BuildingPart& part) {
    part.Complete();
    if (auto* analytics = Emberlane::Analytics::Instance()) {
        auto* manager = buildingManager.Get();
        auto* building = manager ? manager->CurrentBuilding() : nullptr;
        analytics->NewDesignEvent("BuildingComplete",
                                  {{"building_id", building ? building->gameObject().Name() : std::string()},
                                   {"building_part", part.gameObject().Name()}});
    }
}

void LobbyBuildingState::NextPart() {
    // Hides the hold button until ReadyToBuild shows it for the next part.
    if (auto* context = Context.Get()) context->ShowHoldToBuildBtn(false);
    auto* manager = buildingManager.Get();
    if (auto* building = manager ? manager->CurrentBuilding() : nullptr) building->GetNextBuildingPart();
}

void LobbyBuildingState::ToNormal() {
    if (auto* machine = StateMachine.Get()) machine->ChangeState(LobbyStateMachineKeys::NORMAL);
}

}  // namespace Emberlane
