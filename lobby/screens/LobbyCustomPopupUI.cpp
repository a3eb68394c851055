/*
 * Subscribes in Start to two lobby events and ties both subscriptions to this component. Handles
 * are resolved when an event arrives, so a part or popup that is gone by then is passed over.
 */
#include "lobby/screens/LobbyCustomPopupUI.h"

#include "lobby/buildings/BuildingPart.h"
#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"
#include "platform/review/StoreReviewPlatform.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void LobbyCustomPopupUI::Start() {
    LobbyEvents::OnBuildingPartCompleted()
        .Subscribe([this](const P::Handle<BuildingPart>& part) {
            auto* popup = buildingPartCompletePopup.Get();
            if (auto* p = part.Get(); p && popup) popup->Show(p->Description(), p->CompleteSprite());
        })
        .AddTo(*this);
    LobbyEvents::OnCheckToShowRateUs()
        .Subscribe([this](const P::Unit&) {
            if (!engine().Service<P::StoreReviewPlatform>().Client().CanRequestReview()) return;
            if (auto* popup = ratePopup.Get()) popup->SetActive(true);
        })
        .AddTo(*this);
}

}  // namespace Emberlane
