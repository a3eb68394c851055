#pragma once

#include <string>
#include <vector>

#include "economy/ui/SliderMilestone.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace Zorvik::UIComponents {

// A progress bar with milestone markers laid out along it at their values,
// an optional value label under each marker and an optional pin following
// the slider's value. The largest milestone is the slider's maximum.
class SliderWithMilestones : public Platform::Component {
public:
    static constexpr const char* kNoSliderError = "SliderWithMilestones requires a Slider component!";

    Platform::Handle<Platform::Image> pinImg;
    Platform::Handle<Platform::RectTransform> milestoneContainer;
    std::string milestonePrefab;  // template key of a SliderMilestone
    bool showMilestoneValues = true;
    float milestoneSize = 30;
    float textOffset = 20;
    bool showPin = true;
    float pinYOffset = 0;

    // Keeps its own copy of the list and rebuilds the markers.
    void SetMilestones(const std::vector<int>& newMilestones);
    void AddMilestone(int milestone);
    void SetValue(float value);
    float GetValue() const;
    void ShowPin(bool show);
    void UpdatePinPosition(float value);

    void SetupMilestones();
    void ClearMilestones();
    void CreateMilestone(int milestone);

    const std::vector<int>& Milestones() const { return milestones_; }
    const std::vector<Platform::Handle<SliderMilestone>>& InstantiatedMilestones() const { return instantiated_; }
    float MaxMilestoneValue() const { return maxMilestoneValue_; }
    Platform::Slider* GetSlider() const { return slider_.Get(); }

protected:
    void Awake() override;
    void Start() override { FirstFrame(); }
    // The first-frame step: the pin follows the slider's value.
    virtual void FirstFrame();

private:
    // Horizontal place of a value along the strip; 0 while there is no maximum.
    float StripX(float value) const;

    Platform::Handle<Platform::Slider> slider_;
    Platform::Handle<Platform::RectTransform> pinRectTransform_;
    std::vector<int> milestones_;
    std::vector<Platform::Handle<SliderMilestone>> instantiated_;
    float maxMilestoneValue_ = 0;
};

}  // namespace Zorvik::UIComponents
