/*
 * Counts served pieces towards the level's goal and starts the win once the goal is reached. Every
 * dish gets its plate and animation, but dishes served after a failure stop there and leave the
 * count alone. The goal comes from the level display if there is one, otherwise from the level
 * data read in Start.
 */
#include "play/dish/MenuOrderController.h"

#include "core/utilities/ServiceLocator.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/dish/DishCompleteUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/input/InputController.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/PopupManager.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void MenuOrderController::Awake() { ServiceLocator::Register(*this); }

void MenuOrderController::Start() {
    if (const PreloadManager* holder = PreloadManager::Find())
        ownGoal_ = static_cast<float>(holder->GetCurrentLevel().MealCount());
}

float MenuOrderController::MealCount() const {
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) return info->MealCount();
    return ownGoal_;
}

void MenuOrderController::CompleteDish(const std::vector<P::Handle<MealController>>& meals) {
    P::GameObject* container = dishContainer.Get();
    // The plate is made before the failure check, because it is what takes the pieces off the
    // board.
    if (P::Handle<P::GameObject> made = engine().Instantiate(DishCompleteTmp, container ? &container->transform() : nullptr))
        if (auto* dish = made->GetComponent<DishCompleteUI>()) dish->CompleteDish(meals);
    // A failed level's outcome is final: the dish leaves the board and counts for nothing.
    if (PopupManager::LevelFailed()) return;
    mealsComplete += static_cast<int>(meals.size());
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->UpdateMealRemaining(mealsComplete);
    const float goal = MealCount();
    // The bar shows pieces, not dishes: four dishes of three against a goal of 30 fill it to 12 /
    // 30 = 0.4. A goal of 0 shows a full bar and avoids the division.
    if (auto* bar = mealBarFillAmount.Get()) bar->SetFillAmount(goal > 0 ? mealsComplete / goal : 1.f);
    // Once ended_ is set, further dishes still raise the count and the bar but cannot start a
    // second win.
    if (ended_ || goal > static_cast<float>(mealsComplete)) return;
    ended_ = true;
    // Input is flagged as ended and the lose offer and purchase popup are withdrawn now, not after
    // the delay, so that neither is left open when the win popup arrives.
    if (auto* input = ServiceLocator::Get<InputController>()) input->IsEndGame = true;
    if (auto* popups = ServiceLocator::Get<PopupManager>())
        if (auto* lose = popups->losePopup.Get()) lose->WithdrawOffer();
    if (auto* purchase = ServiceLocator::Get<BuyBoosterPopup>(); purchase && purchase->IsShown()) purchase->HidePopup();
    engine().Service<P::TweenManager>().DelayedCall(kWinPopupDelay, [] {
        if (auto* popups = ServiceLocator::Get<PopupManager>()) popups->ShowWinPopup();
    }, P::TweenTarget(*this));
}

}  // namespace Emberlane
