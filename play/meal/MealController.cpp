/*
 * Keeps one board piece's picture, ice and movement in step. An incoming id is split up: IdMeal
 * keeps the bare kind, while the hidden look and the ice count live in their own fields, so each
 * can change without the others. Moves go through MoveTo, which holds one tween at a time and
 * keeps the collider off until arrival. Child objects are reached through handles that are checked
 * on use, so a piece with no picture or ice still works.
 */
#include "play/meal/MealController.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "play/board/BoardLayers.h"
#include "play/grill/GrillMachineUI.h"
#include "play/meal/MealSprites.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void MealController::Awake() { collider_ = P::Handle<P::Collider2D>(GetComponent<P::Collider2D>()); }

void MealController::Init(int slotIndex, int id, GrillMachineUI& grill) {
    SlotIndex = slotIndex;
    MachineParent = P::Handle<GrillMachineUI>(grill);
    // UpdateIDMeal sets the kind and the hidden look but leaves the ice alone, so the layers are
    // set from the raw id here, before the ice is drawn.
    UpdateIDMeal(id);
    if (MealId::IsFrozen(id)) breakFreezeTimes_ = kFreezeLayers;
    UpdateBreakSprite();
}

void MealController::UpdateIDMeal(int id) {
    IdMeal = MealId::Kind(id);
    showsHidden_ = MealId::IsHidden(id);
    if (auto* r = SpriteRenderer.Get()) r->SetSprite(showsHidden_ ? MealSprites::Hidden() : MealSprites::Of(IdMeal));
}

void MealController::UpdateBreakSprite() {
    for (auto& overlay : freezeLvlSprs)
        if (auto* go = overlay.Get()) go->SetActive(false);
    // Three layers left show entry 2, one layer shows entry 0, and none gives -1, which leaves all
    // the ice off.
    const int shown = breakFreezeTimes_ - 1;
    if (shown >= 0 && shown < static_cast<int>(freezeLvlSprs.size()))
        if (auto* go = freezeLvlSprs[shown].Get()) go->SetActive(true);
}

void MealController::BreakFreeze() {
    if (breakFreezeTimes_ > 0) --breakFreezeTimes_;
    UpdateBreakSprite();
}

void MealController::SetBreakFreezeTimes(int layers) {
    breakFreezeTimes_ = layers < 0 ? 0 : (layers > kFreezeLayers ? kFreezeLayers : layers);
    UpdateBreakSprite();
}

void MealController::MoveTo(P::Vec3 position, std::function<void()> onComplete, double time, P::Ease ease,
                            double delay) {
    move_.Complete();  // a move still running lands first, so its arrival steps are not lost
    if (auto* c = collider_.Get()) c->SetEnabled(false);
    // The arrival step looks the piece up through a handle, since it may be destroyed in flight;
    // onComplete does not depend on it.
    P::Handle<MealController> self(this);
    move_ = P::TransformTweens::Move(transform(), position, time)
                .SetEase(ease)
                .SetDelay(delay)
                .OnComplete([self, done = std::move(onComplete)] {
                    if (auto* m = self.Get())
                        if (auto* c = m->collider_.Get()) c->SetEnabled(true);
                    if (done) done();
                });
}

void MealController::GoBackSlot() {
    GrillMachineUI* grill = MachineParent.Get();
    if (!grill) return;
    P::Transform* slot = grill->SlotTransform(SlotIndex);
    if (!slot) return;
    // Back on its grill: a dish check refused while it moved is made now.
    MoveTo(slot->Position(), [grill = MachineParent] {
        if (auto* g = grill.Get()) g->CheckMatch();
    }, 0.2, P::Ease::Linear);
}

// IdMeal already holds the real kind while the piece is face-down, so revealing it only swaps the
// picture and adds the effect.
void MealController::OpenHidden() {
    showsHidden_ = false;
    if (auto* r = SpriteRenderer.Get()) r->SetSprite(MealSprites::Of(IdMeal));
    if (!vfxOpenHidden.empty()) engine().Instantiate(vfxOpenHidden, &transform());
}

// Shakes the picture's own transform rather than the piece's, so a MoveTo on the piece can run
// alongside. One second of shaking and one of rest repeat without end.
void MealController::ShakeMeal() {
    auto* r = SpriteRenderer.Get();
    if (!r) return;
    auto& tweens = engine().Service<P::TweenManager>();
    tweens.CreateSequence(P::TweenTarget(r->gameObject()))
        .Append(P::TransformTweens::PositionShake(r->transform(), 1.0, {0.1f, 0, 0}, 10, 0))
        .AppendInterval(1.0)
        .SetLoops(-1);
}

void MealController::ShowSelected(bool selected) {
    auto* r = SpriteRenderer.Get();
    if (r) {
        r->SetSortingOrder(selected ? BoardLayers::kPieceSelected : BoardLayers::kPieceRest);
        r->SetMaterialFloat("_activeOutline", selected ? 1.f : 0.f);
    }
    // The outline and sorting order change at once, while the size eases between 0.5 and 0.6 over
    // 0.2 s.
    const float scale = selected ? kSelectedScale : kRestScale;
    P::TransformTweens::Scale(transform(), scale, 0.2);
}

}  // namespace Emberlane
