/*
 * Turns a button click into a paid scene change: Awake finds the currency and binds the click, and
 * Play checks the scene's exit, pays, then claims it and loads.
 */
#include "lobby/hearts/PlayBtn.h"

#include "core/sdk/GameConstants.h"
#include "economy/currency/GameCurrencyManager.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "play/look/BindClick.h"
#include "play/outcome/SceneExit.h"

namespace Emberlane {

void PlayBtn::Awake() {
    if (!heartCurrency) {
        std::shared_ptr<Zorvik::Features::GameCurrency> found;
        if (Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Heart", found))
            heartCurrency = std::dynamic_pointer_cast<HeartCurrency>(found);
    }
    BindClick(*this, GetComponent<Zorvik::Platform::Button>(), [this] { Play(); });
}

void PlayBtn::Play() {
    if (!heartCurrency) return;
    auto& exit = SceneExit::Of(engine());
    if (exit.Claimed()) return;
    // Payment comes before the claim, so a refused heart leaves the exit unclaimed and a later
    // press can try again.
    if (!heartCurrency->PayValue(1, kReason)) {
        if (auto* popup = refillPopup.Get()) popup->SetActive(true);
        return;
    }
    exit.TryClaim();
    exit.Load(GameConstants::GAMEPLAY_SCENE);
}

}  // namespace Emberlane
