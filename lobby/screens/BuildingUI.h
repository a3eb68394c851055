#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"

namespace Emberlane {

// The building panel: the hold button, and the fully-completed popup whose
// button moves on to the next building. The popup opens for a finished
// building while the move on is still to be made, not after the last
// building has been finished.
class BuildingUI final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> holdToBuildBtn;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> fullyCompletedPopup;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> nextBuildingButton;
    // Played when moving to the next building: a full-screen fade.
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> transitionLayer;

    void ShowHoldToBuildBtn();
    void ShowFullyCompletedPopup();
    // Starts the next building (or marks the last one finished), then asks
    // whether to offer the rate popup.
    void NextBuilding();

protected:
    void Awake() override;
    void OnEnable() override { ShowHoldToBuildBtn(); }
};

}  // namespace Emberlane
