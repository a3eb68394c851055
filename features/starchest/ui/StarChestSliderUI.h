#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace Zorvik::Features::StarChest::UI {

// A bar following the star chest's progress with a short eased animation;
// draws with the Slider on its object, else with its Image's fill amount.
class StarChestSliderUI final : public Platform::Component {
public:
    static constexpr float kDuration = 0.5f;

    void SetSliderValue(float targetValue);
    void SetSliderValueGradually(float targetValue, float duration);
    void SetSliderValueGradually(float startValue, float targetValue, float duration);
    float GetSliderValue() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine Animate(float target, float duration);

    Platform::Handle<Platform::Slider> slider_;
    Platform::Handle<Platform::Image> image_;
    Platform::RoutineHandle animation_;
    Platform::CompositeSubscription whileEnabled_;
};

}  // namespace Zorvik::Features::StarChest::UI
