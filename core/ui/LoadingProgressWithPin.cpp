/*
 * Sets the bar first, then places the pin from the value the bar reports, not from the one passed
 * in.
 */
#include "core/ui/LoadingProgressWithPin.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zorvik::UIComponents {

void LoadingProgressWithPin::SetProgress(float value) {
    currentProgress_ = value;
    if (auto* bar = progressionBar.Get()) bar->SetValue(value);
    UpdatePinPos();
}

void LoadingProgressWithPin::UpdatePinPos() {
    auto* bar = progressionBar.Get();
    auto* pin = pinObj.Get();
    if (!bar || !pin) return;
    auto* rect = bar->GetComponent<Platform::RectTransform>();
    const float w = rect ? rect->Size().x : 0.f;
    // With w = 200, a value of 0.25 gives 50 - 100 = -50, left of the middle.
    pin->transform().SetLocalPosition({w * bar->Value() - w * 0.5f, 0, 0});
}

}  // namespace Zorvik::UIComponents
