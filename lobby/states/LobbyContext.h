#pragma once

#include <memory>
#include <vector>

#include "core/statemachine/behaviour/StateContextComponent.h"
#include "economy/currency/GameCurrency.h"
#include "lobby/buildings/BuildingManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace Emberlane {

class BuildingPart;

// What the lobby's states share: the widgets hidden while building, the
// building panel and its hold button, the building manager, the brick
// currency and the number of bricks in the air (never below 0).
class LobbyContext final : public Zorvik::Utilities::StateMachine::Behaviour::StateContextComponent {
public:
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::GameObject>> uiElementsToToggle;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> buildingUI;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> holdToBuildBtn;
    Zorvik::Platform::Handle<BuildingManager> buildingManager;

    Zorvik::Features::GameCurrency* BrickCurrency() const { return brickCurrency_.get(); }
    int GetBrickCount() const { return brickCurrency_ ? brickCurrency_->Value() : 0; }
    bool HasBricks() const { return GetBrickCount() > 0; }
    void IncrementFlyingBricks() { ++flyingBricksCount_; }
    void DecrementFlyingBricks() {
        if (flyingBricksCount_ > 0) --flyingBricksCount_;
    }
    bool HasFlyingBricks() const { return flyingBricksCount_ > 0; }
    int FlyingBricksCount() const { return flyingBricksCount_; }
    void ShowAllUI() { SetToggled(true); }
    void HideAllUIExceptBuilding() { SetToggled(false); }
    void ShowBuildingUI() { SetActive(buildingUI, true); }
    void HideBuildingUI() { SetActive(buildingUI, false); }
    void ShowHoldToBuildBtn(bool show) { SetActive(holdToBuildBtn, show); }
    // True without a manager, after the last building, while no building is
    // loaded, or when the current building has no part left to build.
    bool IsBuildingComplete() const;
    // The current part when it is full but its completion has not run (a
    // brick landing after the state was left, or a game stopped while the
    // last bricks flew) and no brick is in the air; none after the last
    // building.
    BuildingPart* PartToComplete() const;

protected:
    void OnAwake() override;

private:
    void SetToggled(bool active);
    static void SetActive(const Zorvik::Platform::Handle<Zorvik::Platform::GameObject>& go, bool active) {
        if (auto* g = go.Get()) g->SetActive(active);
    }

    std::shared_ptr<Zorvik::Features::GameCurrency> brickCurrency_;
    int flyingBricksCount_ = 0;
};

}  // namespace Emberlane
