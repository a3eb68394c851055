/*
 * Runs the level clock and keeps the level, goal and time texts current. Start loads the level's
 * numbers, StartCountDown launches the CountDown routine once, and each tick goes through
 * UpdateTime, then possibly Warn or OnLose. The routine ends when the time is used up, so
 * BonusTime has to launch a new one. Whether the level is over is read from InputController's
 * flag, not kept here.
 */
#include "play/hud/LevelInfoUI.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/ServiceLocator.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/items/TimeBonusItem.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/TextFormat.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"
#include "play/hint/HintHandManager.h"
#include "play/input/InputController.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/PopupManager.h"
#include "play/player/UserDataHandler.h"
#include "services/analytics/Analytics.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
// The stored index counts from 0, the shown number from 1: index 4 is level 5.
int LevelNumber() { return UserDataHandlers::CurrentHandler().GetCurrentLevelIndex(false) + 1; }
}  // namespace

void LevelInfoUI::Awake() {
    ServiceLocator::Register(*this);
    if (auto* analytics = Analytics::Instance()) analytics->TrackingLevel(ProgressType::Start, LevelNumber(), false, false, 0);
}

void LevelInfoUI::Start() {
    // Without a preload holder the level data keeps its default values.
    if (const PreloadManager* holder = PreloadManager::Find()) levelDataConfig_ = holder->GetCurrentLevel();
    const int n = LevelNumber();
    if (auto* text = txtLevel.Get()) text->SetPlainText(P::TextFormat::Format("{0}", n));
    mealCount_ = static_cast<float>(levelDataConfig_.MealCount());
    if (auto* text = txtMealRemain.Get()) text->SetPlainText("0/" + std::to_string(static_cast<int>(mealCount_)));
    // The time must be set before UpdateTime, which only formats it.
    Time = levelDataConfig_.timePlay + GetGameTimeBonus();
    UpdateTime();
    // Levels 5, 10, 15 and so on get the banner.
    if (n % 5 == 0) ShowHardLevel();
}

// The sources form a set, so pausing twice under one name is a single hold that one release ends.
// Releasing a name that holds nothing does nothing.
void LevelInfoUI::SetPauseTime(std::string_view source, bool paused) {
    if (paused)
        pauses_.emplace(source);
    else if (auto it = pauses_.find(source); it != pauses_.end())
        pauses_.erase(it);
}

void LevelInfoUI::StartCountDown() {
    // Each drag calls this; the flag keeps a second routine from counting alongside the first.
    if (isStartCoolDown_) return;
    isStartCoolDown_ = true;
    StartRoutine(CountDown());
    ActiveBooster();
}

void LevelInfoUI::ActiveBooster() {
    if (auto* group = boosterCanvas.Get()) {
        group->SetBlocksRaycasts(true);
        group->SetAlpha(1);
    }
}

void LevelInfoUI::BonusTime() {
    Time += kBonusSeconds;
    if (auto* fx = TimeOverFX.Get()) fx->SetActive(false);
    UpdateTime();
    // The old routine may still be running or waiting for the board; left alive, it would take a
    // second second off per tick. After a revive from 0 the first tick gives 29, so the warnings
    // come again at 20 and 10.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void LevelInfoUI::UpdateMealRemaining(int mealsComplete) {
    if (auto* text = txtMealRemain.Get())
        text->SetPlainText(P::TextFormat::Format("{0}/{1}", mealsComplete, static_cast<int>(mealCount_)));
}

void LevelInfoUI::OnLose() {
    if (LevelEnded()) return;
    if (auto* popups = ServiceLocator::Get<PopupManager>())
        if (auto* lose = popups->losePopup.Get()) lose->ShowReviveTime();
}

float LevelInfoUI::GetGameTimeBonus() {
    auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance();
    if (!inventory) return 0;
    auto item = inventory->GetItemById(kGameTimeItem);
    // A missing item or one of another type gives a null cast and no bonus. Three items of 10
    // seconds add 30.
    auto* bonus = dynamic_cast<const TimeBonusItem*>(item.get());
    return bonus ? bonus->BonusTime() * static_cast<float>(bonus->Quantity()) : 0.f;
}

void LevelInfoUI::UpdateTime() {
    // Rounds down and stops at zero: 59.7 shows as 59 seconds, and a negative time as 00:00.
    if (auto* text = txtTime.Get())
        text->SetPlainText(FormatTime(static_cast<int>(std::max(0.f, std::floor(Time)))));
}

// 125 gives "02:05"; minutes do not roll over into hours, so 3600 gives "60:00".
std::string LevelInfoUI::FormatTime(int totalSeconds) {
    return P::TextFormat::Format("{0:D2}:{1:D2}", totalSeconds / 60, totalSeconds % 60);
}

void LevelInfoUI::ShowHardLevel() {
    P::GameObject* banner = hardGO.Get();
    if (!banner) return;
    banner->SetActive(true);
    // The callback holds a handle and looks the banner up again, since it may be gone when the
    // delay ends.
    engine().Service<P::TweenManager>().DelayedCall(kHardLevelSeconds, [hard = hardGO] {
        if (auto* go = hard.Get()) go->SetActive(false);
    }, P::TweenTarget(*this), true);
}

P::Routine LevelInfoUI::CountDown() {
    while (Time > 0) {
        co_await P::Wait::Seconds(1);
        // Checked after the wait, so a second that ends while paused or frozen is not taken off
        // later.
        if (IsFreeze || LevelEnded() || IsPauseTime()) continue;
        Time -= 1;
        UpdateTime();
        // The exact comparisons rely on Time holding whole seconds, which steps of 1 preserve.
        if (Time == 30 || Time == 20 || Time == 10) Warn();
        if (Time <= 0) {
            // The last move may win during this wait; OnLose checks for that before it opens the
            // offer.
            co_await P::Wait::Until([] { return !BoardSettling(); });
            OnLose();
        }
    }
}

void LevelInfoUI::Warn() {
    engine().Service<P::SoundManager>().PlaySfx(fastClockClip, transform().Position());
    if (auto* fx = TimeOverFX.Get()) fx->SetActive(true);
    if (auto* hands = ServiceLocator::Get<HintHandManager>()) hands->ShowHintFreezeBooster();
}

bool LevelInfoUI::BoardSettling() {
    const auto* board = ServiceLocator::Get<GameMapUI>();
    // With no board registered nothing counts as settling, so the wait ends at once.
    return board && board->Settling();
}

bool LevelInfoUI::LevelEnded() {
    auto* input = ServiceLocator::Get<InputController>();
    return input && input->IsEndGame;
}

}  // namespace Emberlane
