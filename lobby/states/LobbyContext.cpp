/*
 * Keeps the brick currency and the count of flying bricks, and works out from the building manager
 * what is left to build. The count follows the start and stop events through subscriptions tied to
 * this component, not to a state, so it goes on when the building state has been left.
 */
#include "lobby/states/LobbyContext.h"

#include "economy/currency/GameCurrencyManager.h"
#include "lobby/buildings/BuildingPart.h"
#include "lobby/events/LobbyEvents.h"

namespace Emberlane {

void LobbyContext::OnAwake() {
    // While brickCurrency_ is null GetBrickCount answers 0, so HasBricks is false.
    Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Brick", brickCurrency_);
    LobbyEvents::OnBrickStartMoving().Subscribe([this](const Zorvik::Platform::Unit&) { IncrementFlyingBricks(); }).AddTo(*this);
    LobbyEvents::OnBrickStopMoving().Subscribe([this](const Zorvik::Platform::Unit&) { DecrementFlyingBricks(); }).AddTo(*this);
}

bool LobbyContext::IsBuildingComplete() const {
    auto* manager = buildingManager.Get();
    if (!manager || manager->IsLastBuildingCompleted()) return true;
    auto* building = manager->CurrentBuilding();
    return !building || !building->CurrentBuildingPart();
}

BuildingPart* LobbyContext::PartToComplete() const {
    auto* manager = buildingManager.Get();
    auto* building = manager && !manager->IsLastBuildingCompleted() ? manager->CurrentBuilding() : nullptr;
    auto* part = building ? building->CurrentBuildingPart() : nullptr;
    // A full part is held back while a brick flies; BrickAdded can then settle it on the last
    // landing.
    return part && part->AwaitsCompletion() && !HasFlyingBricks() ? part : nullptr;
}

void LobbyContext::SetToggled(bool active) {
    for (auto& go : uiElementsToToggle) SetActive(go, active);
}

}  // namespace Emberlane
