/*
 * Keeps a building part's picture, label and finished flag in step with its brick count. Restored
 * data sets the count and decides whether completion is still due; Start then subscribes to brick
 * landings, which refresh the display through AddBrick and are published onward. Complete runs the
 * closing sequence separately from those landings. LoadSaveData has to come before Start for a due
 * completion to survive, since loadedToComplete_ is what stops Start from finishing a full part.
 */
#include "lobby/buildings/BuildingPart.h"

#include "core/sdk/ZKit.h"
#include "economy/currency/GameCurrencyManager.h"
#include "features/rewards/RewardRefusal.h"
#include "lobby/buildings/Building.h"
#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void BuildingPart::SetIsCompleted(bool completed) {
    isCompleted_ = completed;
    if (completed) ShowFill(1);
}

bool BuildingPart::CheckIsCompleted() {
    // Too few bricks returns false without clearing a flag set earlier; a surplus counts as full.
    if (currentBricks_ < neededBricks) return false;
    SetIsCompleted(true);
    return true;
}

void BuildingPart::LoadSaveData(const BuildingPartSaveData& data) {
    currentBricks_ = data.currentBricks;
    // A part saved as due, say 20 of 20 bricks with toComplete, is kept unfinished so that
    // AwaitsCompletion stays true and Complete can still grant its rewards. A full part without
    // that mark is finished here, with no rewards granted.
    loadedToComplete_ = data.toComplete && !isCompleted_;
    if (!loadedToComplete_) CheckIsCompleted();
    // The casts prevent integer division: 5 of 20 bricks gives 0.25 instead of 0.
    ShowFill(static_cast<float>(currentBricks_) / static_cast<float>(neededBricks));
    RefreshLabel();
}

void BuildingPart::OnEnable() {
    isReadyToBuild_ = false;
    // The part grows from nothing and becomes ready when the tween ends. The callback holds a weak
    // handle because the part may be gone by then.
    transform().SetLocalScale({0, 0, 1});
    P::TransformTweens::Scale(transform(), 1.f, kPopInSeconds)
        .SetEase(P::Ease::OutBack)
        .OnComplete([handle = P::Handle<BuildingPart>(this)] {
            if (auto* self = handle.Get()) self->isReadyToBuild_ = true;
        });
}

void BuildingPart::Start() {
    if (!loadedToComplete_) CheckIsCompleted();
    RefreshLabel();
    LobbyEvents::OnBrickReachToTarget()
        .Subscribe([this](const P::Handle<P::GameObject>& target) { AddBrick(target); })
        .AddTo(*this);
}

void BuildingPart::AddBrick(const P::Handle<P::GameObject>& target) {
    // Landings are broadcast, so the part compares the target with its own object. The count
    // already rose at launch, hence the strict comparison: with 10 needed, a count of 10 still
    // shows the last landing, while 11 is ignored.
    if (!target || currentBricks_ > neededBricks || target.Get() != &gameObject()) return;
    ShowFill(static_cast<float>(currentBricks_) / static_cast<float>(neededBricks));
    const float bump = P::Random::Range(0.04f, 0.1f);
    P::TransformTweens::PunchScale(transform(), {bump, bump, 0}, 0.2);
    RefreshLabel();
    LobbyEvents::OnBrickAdded().OnNext(P::Handle<BuildingPart>(this));
}

// Leaves isCompleted_ untouched, and GetSaveData reports a full part as due while that flag is
// false.
void BuildingPart::Complete() {
    if (!completeVfxPrefab.empty()) {
        auto* canvas = gameObject().GetComponentInParent<P::Canvas>(true);
        if (auto vfx = engine().Instantiate(completeVfxPrefab, canvas ? &canvas->transform() : nullptr)) {
            if (auto* rect = vfx->GetComponent<P::RectTransform>())
                rect->SetAnchoredPosition(P::Vec2{});  // the canvas centre
            vfx->transform().SetLocalScale({0.3f, 0.3f, 1});
            P::TransformTweens::Scale(vfx->transform(), 1.2f, kBurstSeconds).SetEase(P::Ease::OutQuad);
            // The burst is destroyed after the same 0.8 seconds that its growth takes.
            engine().Destroy(*vfx.Get(), kBurstSeconds);
        }
    }
    Zorvik::Features::Rewards::RewardRefusal::GrantEach(rewards);  // a reward refused is told
    LobbyEvents::OnBuildingPartCompleted().OnNext(P::Handle<BuildingPart>(this));
    // The last brick's landing may reach the building after this part's
    // completion: its record is written before the synchronisation.
    if (auto* building = gameObject().GetComponentInParent<Building>(true)) building->SaveRecord();
    Zorvik::ZKit::SaveLoad::ManualSync();
}

void BuildingPart::ChangeSprite(const std::shared_ptr<P::Sprite>& sprite) {
    if (auto* front = frontLayer.Get()) front->SetSprite(sprite);
    if (auto* back = backLayer.Get()) {
        back->SetSprite(sprite);
        if (sprite)
            if (auto* rect = back->GetComponent<P::RectTransform>()) rect->SetSize(sprite->PixelSize());
    }
}

void BuildingPart::RefreshLabel() {
    const int remaining = neededBricks - currentBricks_;
    auto* panel = neededBricksPanel.Get();
    if (remaining <= 0) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    if (auto* text = neededBricksText.Get()) {
        auto* brick = BrickCurrency();
        text->SetText(std::to_string(remaining) + " " + (brick ? brick->IconText() : std::string()));
    }
}

void BuildingPart::ShowFill(float amount) {
    if (auto* front = frontLayer.Get()) front->SetFillAmount(amount);
}

Zorvik::Features::GameCurrency* BuildingPart::BrickCurrency() {
    // The lookup is repeated until it succeeds, then the result is kept. Without the currency the
    // label shows the number alone.
    if (!brickCurrency_) Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Brick", brickCurrency_);
    return brickCurrency_.get();
}

}  // namespace Emberlane
