/*
 * Lays markers along a strip by each milestone's share of the largest one and moves a pin along
 * the same strip as the slider's value changes. Awake finds the slider, the strip and the pin, and
 * FirstFrame ties the pin to the slider. A change of the milestone list destroys the markers and
 * builds them anew. Markers and pin both get their place from StripX, so they agree as long as the
 * maximum is set first.
 */
#include "economy/ui/SliderWithMilestones.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace Zorvik::UIComponents {

namespace {
constexpr Platform::Vec2 kAnchor{0.f, 0.5f};
constexpr Platform::Vec2 kPivot{0.5f, 0.5f};
}  // namespace

void SliderWithMilestones::Awake() {
    if (!slider_) {
        auto* s = gameObject().GetComponentInChildren<Platform::Slider>(true);
        if (!s) {
            Platform::Log::Error(kNoSliderError);
            return;
        }
        slider_ = Platform::Handle<Platform::Slider>(s);
    }
    // With no container assigned, the bar's own rectangle serves as the strip.
    if (!milestoneContainer) milestoneContainer = Platform::Handle<Platform::RectTransform>(
        &Platform::RectTransform::Ensure(gameObject()));
    if (auto* pin = pinImg.Get()) {
        pinRectTransform_ = Platform::Handle<Platform::RectTransform>(&Platform::RectTransform::Ensure(pin->gameObject()));
        pin->gameObject().SetActive(showPin);
    }
}

void SliderWithMilestones::FirstFrame() {
    auto* s = slider_.Get();
    if (!s) return;
    s->OnValueChanged().AddListener([this](float v) { UpdatePinPosition(v); }).AddTo(*this);
    // The listener hears only later changes, so the starting value is placed by hand.
    UpdatePinPosition(s->Value());
}

void SliderWithMilestones::SetMilestones(const std::vector<int>& newMilestones) {
    milestones_ = newMilestones;
    SetupMilestones();
}

void SliderWithMilestones::AddMilestone(int milestone) {
    milestones_.push_back(milestone);
    SetupMilestones();
}

void SliderWithMilestones::SetValue(float value) {
    auto* s = slider_.Get();
    if (!s) return;
    s->SetValue(std::clamp(value, s->Min(), s->Max()));
    // The listener is attached in FirstFrame; this direct call places the pin for a value set
    // before that too.
    UpdatePinPosition(s->Value());
}

float SliderWithMilestones::GetValue() const { return slider_ ? slider_.Get()->Value() : 0.f; }

void SliderWithMilestones::ShowPin(bool show) {
    showPin = show;
    if (auto* pin = pinImg.Get()) pin->gameObject().SetActive(show);
}

// On a strip 300 wide with a maximum of 50, the value 10 gives 0.2 * 300 = 60 from left to right,
// and 0.8 * 300 = 240 for another direction or without a slider.
float SliderWithMilestones::StripX(float value) const {
    auto* strip = milestoneContainer.Get();
    if (!strip || maxMilestoneValue_ <= 0) return 0;
    const float f = value / maxMilestoneValue_;
    const float w = strip->Size().x;
    const bool leftToRight = slider_ && slider_.Get()->GetDirection() == Platform::Slider::Direction::LeftToRight;
    return leftToRight ? f * w : (1 - f) * w;
}

void SliderWithMilestones::UpdatePinPosition(float value) {
    auto* rect = pinRectTransform_.Get();
    if (!pinImg || !rect || !showPin) return;
    rect->SetAnchors(kAnchor, kAnchor);
    rect->SetPivot(kPivot);
    rect->SetAnchoredPosition({StripX(value), pinYOffset});
}

void SliderWithMilestones::SetupMilestones() {
    ClearMilestones();
    if (milestones_.empty() || milestonePrefab.empty()) return;
    // The maximum has to be complete before the first CreateMilestone, because StripX divides by
    // it. Starting from 0 means a list without positive values leaves it at 0, and StripX then
    // answers 0.
    maxMilestoneValue_ = 0;
    for (int m : milestones_) maxMilestoneValue_ = std::max(maxMilestoneValue_, static_cast<float>(m));
    if (auto* s = slider_.Get()) s->SetRange(s->Min(), maxMilestoneValue_);
    for (int m : milestones_) CreateMilestone(m);
    // The last marker is the last one in list order; the list is not sorted here.
    if (!instantiated_.empty())
        if (auto* last = instantiated_.back().Get()) last->ShowSeparator(false);
}

void SliderWithMilestones::ClearMilestones() {
    for (auto& marker : instantiated_)
        if (auto* m = marker.Get()) engine().Destroy(m->gameObject());
    instantiated_.clear();
}

void SliderWithMilestones::CreateMilestone(int milestone) {
    auto* strip = milestoneContainer.Get();
    if (milestonePrefab.empty() || !strip) return;
    auto made = engine().Instantiate(milestonePrefab, &strip->transform());
    auto* marker = made ? made->GetComponent<SliderMilestone>() : nullptr;
    // A template without the marker component leaves nothing behind: what it made is destroyed and
    // the handle list stays unchanged.
    if (!marker) {
        Platform::Log::Error("The marker template \"" + milestonePrefab + "\" made no SliderMilestone");
        if (made) engine().Destroy(*made);
        return;
    }
    instantiated_.emplace_back(marker);
    auto& rect = Platform::RectTransform::Ensure(*made);
    rect.SetAnchors(kAnchor, kAnchor);
    rect.SetPivot(kPivot);
    rect.SetSizeDelta({milestoneSize, milestoneSize});
    rect.SetAnchoredPosition({StripX(static_cast<float>(milestone)), 0});
    if (auto* label = marker->ValueText.Get()) {
        label->SetText(showMilestoneValues ? std::to_string(milestone) : std::string());
        auto& labelRect = Platform::RectTransform::Ensure(label->gameObject());
        labelRect.SetAnchoredPosition({0, -textOffset});
        // With values switched off the text is empty, so the label's object is turned off as well.
        label->gameObject().SetActive(!label->Text().empty());
    }
}

}  // namespace Zorvik::UIComponents
