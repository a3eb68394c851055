/*
 * Checks how a slider turns numbers and pointer positions into a value, a fill and notifications.
 * The fixture builds the slider with its fill and a listener that appends to changes. The tests
 * then set the value by code or by scripted pointer and read back the value, the fill's anchors or
 * the recorded changes.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::UiTest;
using Direction = Slider::Direction;

// A slider at (100, 100, 800, 400) with a background image and a fill rect
// stretched over it.
class UiSliderTest : public UiTest {
protected:
    UiSliderTest() {
        GameObject& go = ImageBox("slider", {100, 100, 800, 400});
        slider = &go.AddComponent<Slider>();
        GameObject& fillGo = engine().CreateObject("fill", &go.transform());
        fill = &fillGo.AddComponent<RectTransform>();
        fill->Stretch();
        fillImage = &fillGo.AddComponent<Image>();
        // The fill lies over the background; out of the raycast, it leaves presses to the slider's
        // own image.
        fillImage->SetRaycastTarget(false);
        slider->SetFillRect(fill);
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); }).AddTo(*slider);
    }

    Slider* slider;
    RectTransform* fill;
    Image* fillImage;
    std::vector<float> changes;
};

TEST_F(UiSliderTest, ValueIsClampedAndRounded) {
    struct Case {
        float min, max;
        bool whole;
        float set, value;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Between 0.2 and 0.8 there is no whole number to round to, so 0.5 is kept. NaN gives the
    // minimum, -3, and with the bounds the wrong way round, 5 and 1, a value of 7 ends at 5.
    const std::vector<Case> cases{
        {0, 10, false, -5, 0},     {0, 10, false, 15, 10},  {0, 10, false, 3.3f, 3.3f}, {0, 10, true, 3.6f, 4},
        {0, 10, true, 3.4f, 3},    {0.5f, 2.5f, true, 0.6f, 1}, {0.5f, 2.5f, true, 2.4f, 2}, {0.2f, 0.8f, true, 0.5f, 0.5f},
        {-3, 3, false, nan, -3},   {5, 1, false, 7, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
        // Cleared first so that the previous case's flag cannot round anything while the range
        // changes.
        slider->SetWholeNumbers(false);
        slider->SetRange(c.min, c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_GE(slider->NormalizedValue(), 0.f);
        EXPECT_LE(slider->NormalizedValue(), 1.f);
    }
}

TEST_F(UiSliderTest, NotifiesOnlyRealChangesUnlessToldNotTo) {
    slider->SetRange(0, 10);
    // Drops whatever setting the range may have reported. After that 4 is reported once, 6 is
    // silent, the new range pulls 6 down to 5, and 0.2 of that range is 1.
    changes.clear();
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValueWithoutNotify(6);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    slider->SetRange(0, 5);  // clamps the value down
    slider->SetNormalizedValue(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{4, 5, 1}));
}

TEST_F(UiSliderTest, FillFollowsTheDirection) {
    struct Case {
        Direction direction;
        Vec2 anchorMin, anchorMax;
        UiRect fillCanvasRect;
    };
    // A quarter of the slider is 200 units across or 100 up. The reversed directions fill from the
    // far end, so they begin at 900 - 200 = 700 and 500 - 100 = 400.
    const std::vector<Case> cases{
        {Direction::LeftToRight, {0, 0}, {0.25f, 1}, {100, 100, 200, 400}},
        {Direction::RightToLeft, {0.75f, 0}, {1, 1}, {700, 100, 200, 400}},
        {Direction::BottomToTop, {0, 0}, {1, 0.25f}, {100, 100, 800, 100}},
        {Direction::TopToBottom, {0, 0.75f}, {1, 1}, {100, 400, 800, 100}},
    };
    slider->SetRange(0, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        fill->Stretch();
        slider->SetDirection(c.direction);
        slider->SetValue(25);
        EXPECT_EQ(fill->AnchorMin(), c.anchorMin);
        EXPECT_EQ(fill->AnchorMax(), c.anchorMax);
        EXPECT_EQ(fill->CanvasRect(), c.fillCanvasRect);
        // Going back to 0 makes the next case's SetValue(25) a real change again.
        slider->SetValue(0);
    }
    fill->Stretch();
    fillImage->SetFillMethod(Image::FillMethod::Horizontal);
    slider->SetValue(40);
    EXPECT_FLOAT_EQ(fillImage->FillAmount(), 0.4f) << "a filled image is set through its fill amount";
    EXPECT_EQ(fill->AnchorMax(), (Vec2{1, 1})) << "and its anchors are left alone";
}

TEST_F(UiSliderTest, PressAndDragSetTheValueAlongTheDirection) {
    slider->SetRange(0, 100);
    struct Case {
        Direction direction;
        Vec2 canvasPoint;
        float value;
    };
    // The points lie at (700 - 100) / 800 = 0.75 across and (200 - 100) / 400 = 0.25 up; the
    // reversed directions give one minus that.
    const std::vector<Case> cases{
        {Direction::LeftToRight, {700, 300}, 75},
        {Direction::RightToLeft, {700, 300}, 25},
        {Direction::BottomToTop, {500, 200}, 25},
        {Direction::TopToBottom, {500, 200}, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        fill->Stretch();
        slider->SetDirection(c.direction);
        // No case expects 50, so a tap without effect would show.
        slider->SetValue(50);
        pointer().Tap(Screen(c.canvasPoint.x, c.canvasPoint.y));
        StepFrames(2);
        EXPECT_NEAR(slider->Value(), c.value, 1e-3f);
    }
    slider->SetDirection(Direction::LeftToRight);
    pointer().Drag(Screen(500, 300), Screen(1000, 300), 4);  // ends past the right end
    StepFrames(7);
    EXPECT_FLOAT_EQ(slider->Value(), 100);
}

TEST_F(UiSliderTest, IgnoresThePointerWhenNotInteractable) {
    slider->SetRange(0, 100);
    slider->SetValue(50);
    slider->SetInteractable(false);
    pointer().Tap(Screen(200, 300));
    StepFrames(2);
    // With the slider's own flag on again, the group alone has to block the second tap. A tap that
    // got through would set (200 - 100) / 800 of 100, which is 12.5.
    slider->SetInteractable(true);
    slider->gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    pointer().Tap(Screen(200, 300));
    StepFrames(2);
    EXPECT_FLOAT_EQ(slider->Value(), 50);
}

}  // namespace
}  // namespace Zorvik::Platform
