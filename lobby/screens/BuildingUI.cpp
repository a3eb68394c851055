/*
 * Switches the building panel between the hold button and the fully-completed popup; its two Show
 * methods turn one on and the other off. A finished building's event opens the popup, and the
 * popup's button runs NextBuilding, which starts the fade, restores the hold button, lets the
 * manager go on and then raises the rating check.
 */
#include "lobby/screens/BuildingUI.h"

#include "lobby/buildings/BuildingManager.h"
#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "play/look/BindClick.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
void SetActive(const P::Handle<P::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

void BuildingUI::Awake() {
    SetActive(holdToBuildBtn, false);
    SetActive(fullyCompletedPopup, false);
    LobbyEvents::OnBuildingFullyCompleted()
        .Subscribe([this](const P::Handle<Building>&) {
            // After the last building the popup has been answered: the
            // finished building is shown without it.
            if (auto* manager = BuildingManager::Instance(); manager && manager->IsLastBuildingCompleted()) return;
            ShowFullyCompletedPopup();
        })
        .AddTo(*this);
    BindClick(*this, nextBuildingButton.Get(), [this] { NextBuilding(); });
}

void BuildingUI::ShowHoldToBuildBtn() {
    SetActive(holdToBuildBtn, true);
    SetActive(fullyCompletedPopup, false);
}

void BuildingUI::ShowFullyCompletedPopup() {
    SetActive(holdToBuildBtn, false);
    SetActive(fullyCompletedPopup, true);
}

void BuildingUI::NextBuilding() {
    if (auto* layer = transitionLayer.Get()) {
        layer->SetActive(true);
        if (auto* group = layer->GetComponent<P::CanvasGroup>()) {
            // An earlier fade left alpha at 0, so it is set back to 1 before it runs down to 0 in
            // 0.6 seconds.
            group->SetAlpha(1);
            engine()
                .Service<P::TweenManager>()
                .To(*group, [](P::CanvasGroup& g) { return g.Alpha(); },
                    [](P::CanvasGroup& g, float a) { g.SetAlpha(a); }, 0.f, 0.6)
                .OnComplete([handle = transitionLayer] {
                // The handle is captured, not a pointer, because the layer may be gone when the
                // fade ends.
                if (auto* g = handle.Get()) g->SetActive(false);
            });
        }
    }
    // Comes first so that whatever the manager's call sets off can still change button and popup.
    ShowHoldToBuildBtn();
    if (auto* manager = BuildingManager::Instance()) manager->CheckToLoadNextBuilding();
    LobbyEvents::OnCheckToShowRateUs().OnNext({});
}

}  // namespace Emberlane
