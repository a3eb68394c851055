/*
 * Moves a bar to the chest's progress, at once when enabled and eased on later events. Both ways
 * of drawing go through SetSliderValue and GetSliderValue, so the animation need not know which
 * component is there. Subscriptions last only while enabled, and OnEnable reads the current value
 * afresh to make up for missed events.
 */
#include "features/starchest/ui/StarChestSliderUI.h"

#include <algorithm>

#include "features/starchest/StarChestManager.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::StarChest::UI {

void StarChestSliderUI::Awake() {
    if (auto* s = GetComponent<Platform::Slider>()) slider_ = Platform::Handle<Platform::Slider>(s);
    if (auto* i = GetComponent<Platform::Image>()) image_ = Platform::Handle<Platform::Image>(i);
}

void StarChestSliderUI::OnEnable() {
    auto* chest = StarChestManager::Instance();
    if (!chest) return;
    SetSliderValue(chest->GetProgressPercent());
    chest->OnProgressChanged()
        .Subscribe([this](const ProgressChangeData& d) { SetSliderValueGradually(d.ProgressPercent, kDuration); })
        .AddTo(whileEnabled_);
    // A new goal restarts the bar from empty, even when progress is carried into it.
    chest->OnNewGoalStarted()
        .Subscribe([this](const NewGoalData& d) { SetSliderValueGradually(0.f, d.ProgressPercent, kDuration); })
        .AddTo(whileEnabled_);
}

void StarChestSliderUI::OnDisable() { whileEnabled_.Clear(); }

void StarChestSliderUI::SetSliderValue(float targetValue) {
    if (auto* s = slider_.Get())
        s->SetValue(targetValue);
    else if (auto* i = image_.Get())
        i->SetFillAmount(targetValue);
}

float StarChestSliderUI::GetSliderValue() const {
    if (auto* s = slider_.Get()) return s->Value();
    if (auto* i = image_.Get()) return i->FillAmount();
    return 0;
}

void StarChestSliderUI::SetSliderValueGradually(float targetValue, float duration) {
    // The running animation is stopped first, or two would write the bar in turn. The new one
    // starts from wherever the bar stands; while inactive none starts, and the value stays.
    StopRoutine(animation_);
    if (IsActiveAndEnabled()) animation_ = StartRoutine(Animate(targetValue, duration));
}

void StarChestSliderUI::SetSliderValueGradually(float startValue, float targetValue, float duration) {
    SetSliderValue(startValue);
    SetSliderValueGradually(targetValue, duration);
}

Platform::Routine StarChestSliderUI::Animate(float target, float duration) {
    const float start = GetSliderValue();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += static_cast<float>(engine().Time().deltaTime);
        const float t = elapsed / duration;
        // Slow at both ends and fastest in the middle: a quarter of the way through, t = 0.25
        // gives s = 0.15625, and t = 0.5 gives 0.5.
        const float s = std::clamp(t * t * (3 - 2 * t), 0.f, 1.f);
        SetSliderValue(start + (target - start) * s);
        co_await Platform::Wait::NextFrame();
    }
    // Lands exactly on the target whatever the last step gave, also for a duration of 0, where the
    // loop never runs.
    SetSliderValue(target);
}

}  // namespace Zorvik::Features::StarChest::UI
