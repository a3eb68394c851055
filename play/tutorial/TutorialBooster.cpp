/*
 * Sets up a booster tutorial once, in Start: it turns the booster bar on, hands the mask to the
 * hint hands, grants one booster and fits the mask's opening to the button. From then on the
 * button's click callback does the rest by hiding the mask.
 */
#include "play/tutorial/TutorialBooster.h"

#include "core/utilities/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/RectTransform.h"
#include "play/booster/BoosterUI.h"
#include "play/hint/HintHandManager.h"
#include "play/hud/LevelInfoUI.h"
#include "play/player/UserDataHandler.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

BoosterUI* TutorialBooster::FindButton() const {
    for (auto* b : engine().GetWorld().FindAllActive<BoosterUI>())
        if (b->GetTypeBooster() == boosterType) return b;
    return nullptr;
}

// ActiveBooster has to come before FindButton, which sees only active buttons. With no button
// found, nothing is granted.
void TutorialBooster::Start() {
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->ActiveBooster();
    P::GameObject* mask = MaskTutorial.Get();
    if (mask) mask->transform().SetParent(transform().Parent(), false);
    // Its hand is the one shown while the mask is up.
    if (auto* hints = ServiceLocator::Get<HintHandManager>()) hints->BoosterTutorialMask = MaskTutorial;
    BoosterUI* button = FindButton();
    if (!button) return;
    // Holds the mask by handle and not through `this`, so a click after the mask is gone does
    // nothing.
    button->ActionOnClick = [m = MaskTutorial] {
        if (auto* go = m.Get()) go->SetActive(false);
    };
    UserDataHandlers::CurrentHandler().AddBooster(boosterType, 1, "");
    button->RefreshAmount();
    // The booster is granted by now, even if there is no opening to place.
    if (!mask || mask->transform().Children().empty()) return;
    auto* buttonRect = button->GetComponent<P::RectTransform>();
    auto* spot = mask->transform().Children().front()->gameObject().GetComponent<P::RectTransform>();
    if (!buttonRect || !spot) return;
    const P::UiRect at = buttonRect->CanvasRect();
    // The extra 24 is a margin of 12 on each side: a button of 100 by 100 gets an opening of 124
    // by 124 around the same centre.
    spot->Place({0, 0}, {at.width + 24, at.height + 24}, at.Center());
    spot->SetPivot({0.5f, 0.5f});
}

}  // namespace Emberlane
