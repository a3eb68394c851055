#pragma once

#include "platform/object/Component.h"
#include "platform/ui/Slider.h"

namespace Zorvik::UIComponents {

// A progress bar whose pin follows the fill edge.
class LoadingProgressWithPin final : public Platform::Component {
public:
    Platform::Handle<Platform::Slider> progressionBar;
    Platform::Handle<Platform::GameObject> pinObj;

    void SetProgress(float value);
    // Puts the pin at x = w * value - w / 2, w being the bar's width.
    void UpdatePinPos();
    float CurrentProgress() const { return currentProgress_; }

private:
    float currentProgress_ = 0;
};

}  // namespace Zorvik::UIComponents
