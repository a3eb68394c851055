/*
 * Turns a held press into a timed series of paid bricks. A press starts one routine, and each pass
 * takes a brick from the currency, counts it on the current part, saves the building and launches
 * a flying object at that part. Release, leaving the rectangle and disabling all end in
 * StopGeneration, which resets the flag and routine handle that the next press depends on.
 */
#include "lobby/build/HoldToBuildBtn.h"

#include "economy/currency/GameCurrencyManager.h"
#include "lobby/build/MoveToTarget.h"
#include "lobby/buildings/BuildingManager.h"
#include "platform/Engine.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void HoldToBuildBtn::Awake() {
    Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Brick", brickCurrency_);
    targetRect_ = GetComponent<P::RectTransform>();
}

void HoldToBuildBtn::OnPointerDown(const P::PointerEventData&) {
    if (isGenerating_) return;
    // Set before the routine starts, since the loop in Generate tests it.
    isGenerating_ = true;
    generationRoutine_ = StartRoutine(Generate());
}

void HoldToBuildBtn::OnPointerUp(const P::PointerEventData&) { StopGeneration(); }

void HoldToBuildBtn::OnPointerExit(const P::PointerEventData& e) {
    // An exit event whose position is still inside the rectangle does not interrupt the hold.
    // Without a rectangle, every exit stops it.
    auto* rect = targetRect_.Get();
    if (!rect || !rect->ContainsScreenPoint(e.position)) StopGeneration();
}

P::Routine HoldToBuildBtn::Generate() {
    auto* manager = BuildingManager::Instance();
    targetBuilding_ = manager ? manager->CurrentBuilding() : nullptr;
    if (!targetBuilding_) co_return;
    // A rate of 4 gives 0.25 seconds between bricks. Zero or a negative rate falls back to 0.5,
    // which also avoids dividing by zero.
    const double interval = generationRate > 0 ? 1.0 / generationRate : 0.5;
    P::Handle<BuildingPart> part = targetBuilding_->CurrentBuildingPart();
    if (!part || !part->IsReadyToBuild()) co_return;
    // Everything is tested again after each wait, as the part may have gone or filled up
    // meanwhile. Balance() is 0 without a currency, so the body can use brickCurrency_ unchecked.
    while (isGenerating_ && part && CanLaunch(*part) && Balance() > 0) {
        if (!brickCurrency_->PayValue(1, kPayReason)) break;
        // Counted at launch, not at landing, so CanLaunch includes bricks in the air. With 10
        // needed and 9 counted, one more leaves, however many are still flying.
        part->SetCurrentBricks(part->CurrentBricks() + 1);
        // Saved with the payment: a brick in the air when the game ends is kept.
        if (auto* building = targetBuilding_.Get()) building->SaveRecord();
        Launch(*part);
        co_await P::Wait::Seconds(interval);
    }
    if (Balance() <= 0) StopGeneration();
}

bool HoldToBuildBtn::CanLaunch(const BuildingPart& part) const {
    return engine().Templates().Has(brickPrefab) && brickContainer && part.CurrentBricks() < part.neededBricks;
}

void HoldToBuildBtn::Launch(BuildingPart& part) {
    auto* container = brickContainer.Get();
    if (!container) return;
    P::Handle<P::GameObject> brick = engine().Instantiate(brickPrefab, &container->transform());
    if (!brick) return;
    P::Vec2 from;
    if (MoveToTarget::CentreOf(gameObject(), from)) MoveToTarget::PlaceAt(*brick, from);
    if (auto* flight = brick->GetComponent<MoveToTarget>())
        flight->SetTarget(P::Handle<P::GameObject>(part.gameObject()), moveSpeed);
}

void HoldToBuildBtn::StopGeneration() {
    if (generationRoutine_.IsRunning()) StopRoutine(generationRoutine_);
    generationRoutine_ = {};
    isGenerating_ = false;
}

}  // namespace Emberlane
