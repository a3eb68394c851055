/*
 * Plays the life of one served dish as a chain of timed steps. The plate pops in, the pieces fly
 * to their slots, the last landing fires the effect, and the plate then shrinks as the pieces are
 * destroyed. Locked grills hear of the kind at once and the shipper one frame later. Delayed steps
 * hold a handle to the dish and do nothing if it is gone.
 */
#include "play/dish/DishCompleteUI.h"

#include "core/utilities/ServiceLocator.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "play/board/BoardLayers.h"
#include "play/board/GameMapUI.h"
#include "play/shipper/CustomerOrder.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void DishCompleteUI::CompleteDish(const std::vector<P::Handle<MealController>>& meals) {
    meals_ = meals;
    // The end is scheduled up front, so the dish disappears even if the chain below stops early,
    // for example when no piece is left to land.
    engine().Destroy(gameObject(), kLifetime);
    // The kind is read now, while the pieces still exist; an empty list or a vanished first piece
    // gives 0.
    const int kind = !meals_.empty() && meals_[0] ? meals_[0]->IdMeal : 0;
    StartRoutine(TellShipper(kind));
    if (auto* board = ServiceLocator::Get<GameMapUI>()) board->UnlockIdMachine(kind);
    PlayIn();
    if (!mergeAudioClips.empty())
        engine().Service<P::SoundManager>().PlaySfx(mergeAudioClips[P::Random::Index(mergeAudioClips.size())],
                                                    transform().Position());
    P::Handle<DishCompleteUI> self(this);
    // The wait of 0.3 s outlasts the 0.25 s pop-in. Gather reads the slots' world positions, which
    // would lie too close together while the plate is still scaled down.
    engine().Service<P::TweenManager>().DelayedCall(0.3, [self] {
        if (auto* d = self.Get()) d->Gather();
    }, P::TweenTarget(*this));
}

P::Routine DishCompleteUI::TellShipper(int kind) {
    co_await P::Wait::NextFrame();
    if (auto* orders = ServiceLocator::Get<CustomerOrder>()) orders->CompleteMeal(kind);
}

void DishCompleteUI::PlayIn() {
    transform().SetLocalScale({0.2f, 0.2f, 1});
    P::TransformTweens::Scale(transform(), 1.f, 0.25).SetEase(P::Ease::OutBack);
}

void DishCompleteUI::PlayOut() { P::TransformTweens::Scale(transform(), 0.f, 0.25).SetEase(P::Ease::InBack); }

void DishCompleteUI::Gather() {
    P::Handle<DishCompleteUI> self(this);
    // Live pieces are counted before the first one moves, so that Arrived compares against the
    // full number from its first call.
    expected_ = 0;
    for (auto& m : meals_) expected_ += m.Get() != nullptr;
    for (std::size_t i = 0; i < meals_.size(); ++i) {
        MealController* meal = meals_[i].Get();
        if (!meal) continue;
        meal->transform().SetParent(&transform(), true);
        if (auto* r = meal->SpriteRenderer.Get()) {
            r->SetSortingOrder(i + 1 == meals_.size() ? BoardLayers::kPieceInDishLast : BoardLayers::kPieceInDish);
            r->SetMaterialFloat("_activeOutline", 0);
        }
        P::GameObject* slot = i < Slots.size() ? Slots[i].Get() : nullptr;
        const P::Vec3 to = slot ? slot->transform().Position() : transform().Position();
        // The turn ends 0.45 s after the start, just before the 0.5 s flight does. Pieces without
        // a slot go to the dish's centre and keep their rotation.
        if (slot) P::TransformTweens::Rotate(meal->transform(), slot->transform().Rotation(), 0.2).SetDelay(0.25);
        meal->MoveTo(to, [self] {
            if (auto* d = self.Get()) d->Arrived();
        }, 0.5, P::Ease::InOutQuad);
    }
}

void DishCompleteUI::Arrived() {
    // With three live pieces the first two landings return here and the third goes on.
    if (++arrived_ != expected_) return;
    if (auto* effect = completeEffect.Get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    P::Handle<DishCompleteUI> self(this);
    engine().Service<P::TweenManager>().DelayedCall(0.25, [self] {
        DishCompleteUI* d = self.Get();
        if (!d) return;
        d->PlayOut();
        for (auto& m : d->meals_)
            if (auto* meal = m.Get()) d->engine().Destroy(meal->gameObject());
    }, P::TweenTarget(*this));
}

}  // namespace Emberlane
