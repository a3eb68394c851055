/*
 * Turns a tap on a booster button into a firing, a purchase offer or nothing. OnClick first checks
 * that the level is still running, then clears hints and any piece in hand, and chooses by the
 * held count. The subclass supplies the type, the test and the effect. A purchase returns through
 * OnBought once the popup has taken payment, and both routes end by refreshing the badge and
 * reporting to analytics.
 */
#include "play/booster/BoosterUI.h"

#include <string>

#include "core/utilities/ServiceLocator.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/hint/HintHandManager.h"
#include "play/hud/LevelInfoUI.h"
#include "play/input/InputController.h"
#include "play/look/BindClick.h"
#include "play/player/UserDataHandler.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
// The level index counts from zero, so index 4 is reported as "5".
std::string LevelNumber() { return std::to_string(UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(false) + 1); }
}  // namespace

// These strings serve as item ids and analytics names as well, and BoosterNames::OfItem matches
// against them, so they are not display text to reword.
std::string BoosterUI::TypeName(BoosterType type) {
    switch (type) {
        case BoosterType::AutoPack: return "AutoPack";
        case BoosterType::Shuffle: return "Shuffle";
        case BoosterType::TimeFreeze: return "TimeFreeze";
        case BoosterType::Defrost: return "Defrost";
    }
    return {};
}

void BoosterUI::Awake() {
    if (auto* button = GetComponent<P::Button>()) {
        btnClick = P::Handle<P::Button>(button);
        BindClick(*this, button, [this] { OnClick(); });
    }
}

// AddTo ties the subscription to this component, so the callback does not outlive it.
void BoosterUI::Start() {
    RefreshAmount();
    // A held count can change behind the bar: a synchronisation brings in
    // another device's inventory.
    if (auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance())
        inventory->OnInventoryChanged().Subscribe([this] { RefreshAmount(); }).AddTo(*this);
}

void BoosterUI::RefreshAmount() {
    const int count = UserDataHandlers::CurrentHandler().GetBoostAmount(GetTypeBooster());
    CheckShowButtonAdd(count);
    if (auto* text = txtAmount.Get()) text->SetPlainText(std::to_string(count));
}

// Exactly one badge shows: a count of 1 shows the number, 0 the add sign.
void BoosterUI::CheckShowButtonAdd(int amount) {
    if (auto* go = amountGO.Get()) go->SetActive(amount > 0);
    if (auto* go = btnAdd.Get()) go->SetActive(amount <= 0);
}

// The callback holds a handle to the button, checked again when the delay ends in case the button
// has gone.
void BoosterUI::HoldButton(double seconds) {
    if (auto* button = btnClick.Get()) button->SetInteractable(false);
    engine().Service<P::TweenManager>().DelayedCall(seconds, [button = btnClick] {
        if (auto* b = button.Get()) b->SetInteractable(true);
    }, P::TweenTarget(*this), true);
}

// A service that is not registered counts as not ended.
bool BoosterUI::LevelAtAnEnd() {
    const auto* input = ServiceLocator::Get<InputController>();
    const auto* info = ServiceLocator::Get<LevelInfoUI>();
    return (input && input->IsEndGame) || (info && info->TimeUp());
}

void BoosterUI::OnClick() {
    // Won, or out of time: like a press on a piece, nothing fires or is paid
    // (out of time, until a revive adds time).
    if (LevelAtAnEnd()) {
        if (ActionOnClick) ActionOnClick();
        return;
    }
    // Clears the hint, the shake and the piece selection before the board is tested or changed.
    if (auto* hands = ServiceLocator::Get<HintHandManager>()) hands->HideHint();
    if (auto* board = ServiceLocator::Get<GameMapUI>()) board->StopShake();
    if (auto* input = ServiceLocator::Get<InputController>()) input->ResetStateMeal();
    IUserData& data = UserDataHandlers::CurrentHandler();
    const BoosterType type = GetTypeBooster();
    // With none held, the popup receives three callbacks: fire after payment, test whether firing
    // would act, and refresh the badge when an advert's booster is kept.
    if (data.GetBoostAmount(type) <= 0) {
        if (auto* popup = ServiceLocator::Get<BuyBoosterPopup>())
            popup->Show(type, {[this](bool isWatchAds) { OnBought(isWatchAds); }, [this] { return CanTrigger(); },
                               [this] { RefreshAmount(); }});
    } else if (CanTrigger() && data.UseBooster(type, 1, "Use Booster " + TypeName(type)) && OnTrigger()) {
        // Reached only if all three steps above succeed in order. CanTrigger comes before
        // UseBooster, so with 3 held and nothing to do the count stays 3.
        RefreshAmount();
        if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->isUseBooster = true;
        if (auto* analytics = Analytics::Instance()) analytics->SinkResources(TypeName(type), 1, "Inventory", LevelNumber());
    }
    if (ActionOnClick) ActionOnClick();
}

// The held count is not spent here, as the popup has already been paid. A coin purchase reports
// two sinks, 100 coins and one booster; an advert reports only the booster.
void BoosterUI::OnBought(bool isWatchAds) {
    if (!OnTrigger()) return;
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->isUseBooster = true;
    const BoosterType type = GetTypeBooster();
    if (auto* analytics = Analytics::Instance()) {
        if (!isWatchAds) analytics->SinkResources("Coin", BuyBoosterPopup::kPrice, TypeName(type), LevelNumber());
        analytics->SinkResources(TypeName(type), 1, isWatchAds ? "WatchAds" : "UseCoin", LevelNumber());
    }
    RefreshAmount();
}

}  // namespace Emberlane
