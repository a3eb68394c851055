#pragma once

#include "lobby/screens/BuildingPartCompletePopup.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace Emberlane {

// Opens the part-complete popup for every finished part, and the rate
// popup after a building when the store-review prompt allows a review.
class LobbyCustomPopupUI final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<BuildingPartCompletePopup> buildingPartCompletePopup;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> ratePopup;

protected:
    void Start() override;
};

}  // namespace Emberlane
