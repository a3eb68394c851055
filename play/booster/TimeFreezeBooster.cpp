/*
 * Raises the freeze flag on the level clock and shows the overlay, then undoes both in one delayed
 * call. The clock is looked up afresh at each end, so either step copes with its absence.
 */
#include "play/booster/TimeFreezeBooster.h"

#include "core/utilities/ServiceLocator.h"
#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/hint/HintHandManager.h"
#include "play/hud/LevelInfoUI.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

// The hint hand is put away after the base class has handled the click, whatever came of it.
void TimeFreezeBooster::OnClick() {
    BoosterUI::OnClick();
    if (auto* hands = ServiceLocator::Get<HintHandManager>())
        if (auto* hand = hands->HintShuffleBooster.Get()) hand->SetActive(false);
}

bool TimeFreezeBooster::OnTrigger() {
    // With the default of 30 this passes 31, one more than the delay of the call that ends the
    // freeze.
    HoldButton(TimeFreeze + 1);
    auto* info = ServiceLocator::Get<LevelInfoUI>();
    if (info) {
        info->IsFreeze = true;
        if (auto* fx = info->TimeOverFX.Get()) fx->SetActive(false);
    }
    if (auto* overlay = freezeUI.Get()) overlay->SetActive(true);
    engine().Service<P::SoundManager>().PlaySfx(audioEffect);
    engine().Service<P::TweenManager>().DelayedCall(TimeFreeze, [this] {
        auto* clock = ServiceLocator::Get<LevelInfoUI>();
        if (clock) {
            clock->IsFreeze = false;
            if (auto* fx = clock->TimeOverFX.Get()) fx->SetActive(clock->Time <= kLowTime);
        }
        if (auto* overlay = freezeUI.Get()) overlay->SetActive(false);
    }, P::TweenTarget(*this), true);
    return true;
}

}  // namespace Emberlane
