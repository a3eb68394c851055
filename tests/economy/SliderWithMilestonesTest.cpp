/*
 * Tests a slider widget that sets markers along its bar in proportion to their milestone values
 * and moves a pin with the slider's value. Make builds a bar with slider, pin and widget,
 * SetMilestones creates markers from the registered template, and the static helpers read
 * positions, labels and separators back in list order. The largest milestone sets the slider's
 * maximum, so changing the list can move the existing positions too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ui/SliderMilestone.h"
#include "economy/ui/SliderWithMilestones.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::UIComponents {
namespace {

using namespace Platform;

// A 500 wide bar on a canvas with a pin, and a marker template with a value
// label and a separator.
class SliderWithMilestonesTest : public Testing::EngineTest {
protected:
    static constexpr const char* kMarker = "TestMilestoneMarker";

    SliderWithMilestonesTest() {
        // The widget finds the template by this name through milestonePrefab, so it must be
        // registered before milestones are set. The label starts empty; its text comes from the
        // widget.
        engine().Templates().Register(kMarker, [](GameObject& go) {
            auto& marker = go.AddComponent<SliderMilestone>();
            auto& e = go.engine();
            marker.ValueText = Handle<TextLabel>(&UiBuild::Label(UiBuild::Child(e, "Value", go), "", 20, Color(1, 1, 1, 1), false));
            marker.separator = Handle<Image>(&UiBuild::Fill(UiBuild::Child(e, "Separator", go), nullptr, Color(1, 1, 1, 1)));
        });
    }

    SliderWithMilestones& Make(Slider::Direction direction, bool showValues = true) {
        auto& canvas = engine().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        RectTransform::Ensure(canvas).Place({0.5f, 0.5f}, {1080, 1920});
        auto& bar = UiBuild::Child(engine(), "Bar", canvas);
        // Kept inactive until the slider, pin, template name and flag are in place, so the widget
        // first becomes active fully set up.
        bar.SetActive(false);
        RectTransform::Ensure(bar).Place({0.5f, 0.5f}, {500, 30});
        bar.AddComponent<Slider>().SetDirection(direction);
        auto& pin = UiBuild::Fill(UiBuild::Child(engine(), "Pin", bar), nullptr, Color(1, 0, 0, 1));
        auto& widget = bar.AddComponent<SliderWithMilestones>();
        widget.pinImg = Handle<Image>(&pin);
        widget.milestonePrefab = kMarker;
        widget.showMilestoneValues = showValues;
        bar.SetActive(true);
        // Lets the widget's start-up run before a test sets milestones or values.
        StepFrame();
        return widget;
    }

    static std::vector<float> Xs(const SliderWithMilestones& w) {
        std::vector<float> xs;
        for (auto& m : w.InstantiatedMilestones())
            xs.push_back(m.Get()->GetComponent<RectTransform>()->AnchoredPosition().x);
        return xs;
    }
    static std::vector<std::string> Labels(const SliderWithMilestones& w) {
        std::vector<std::string> out;
        for (auto& m : w.InstantiatedMilestones()) {
            auto* label = m.Get()->ValueText.Get();
            // A hidden label is reported as "(hidden)" whatever its text, so a case can tell it
            // from a shown but empty one.
            out.push_back(label->gameObject().ActiveSelf() ? label->Text() : "(hidden)");
        }
        return out;
    }
    static std::vector<bool> Separators(const SliderWithMilestones& w) {
        std::vector<bool> out;
        for (auto& m : w.InstantiatedMilestones()) out.push_back(m.Get()->separator.Get()->gameObject().ActiveSelf());
        return out;
    }
    static float PinX(const SliderWithMilestones& w) {
        return w.pinImg.Get()->GetComponent<RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(SliderWithMilestonesTest, MarkerLayoutTable) {
    struct Case {
        const char* name;
        Slider::Direction direction;
        bool showValues;
        std::vector<int> milestones;
        std::vector<float> xs;
        float max;
        std::vector<std::string> labels;
        std::vector<bool> separators;
    };
    const auto ltr = Slider::Direction::LeftToRight, rtl = Slider::Direction::RightToLeft;
    // With a width of 500 and a maximum of 500, x equals the value from left to right; from right
    // to left it is 500 minus the value, so 100 lands at 400. In the unordered list 500 comes
    // first and still sets the maximum, while the separator is dropped by list position, here from
    // 250.
    const std::vector<Case> cases = {
        {"left to right", ltr, true, {100, 250, 500}, {100, 250, 500}, 500, {"100", "250", "500"}, {true, true, false}},
        {"right to left", rtl, true, {100, 250, 500}, {400, 250, 0}, 500, {"100", "250", "500"}, {true, true, false}},
        {"out of order: the largest is the maximum, the last in the list loses its separator", ltr, true,
         {500, 100, 250}, {500, 100, 250}, 500, {"500", "100", "250"}, {true, true, false}},
        {"values not shown", ltr, false, {250, 500}, {250, 500}, 500, {"(hidden)", "(hidden)"}, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own canvas and bar, so no markers carry over.
        auto& w = Make(c.direction, c.showValues);
        w.SetMilestones(c.milestones);
        EXPECT_EQ(Xs(w), c.xs);
        EXPECT_EQ(w.MaxMilestoneValue(), c.max);
        EXPECT_EQ(w.GetSlider()->Max(), c.max);
        EXPECT_EQ(Labels(w), c.labels);
        EXPECT_EQ(Separators(w), c.separators);
        // The value label sits below its marker by textOffset, hence the minus sign.
        EXPECT_EQ(w.InstantiatedMilestones().front().Get()->ValueText.Get()->GetComponent<RectTransform>()
                      ->AnchoredPosition().y, -w.textOffset);
    }
}

TEST_F(SliderWithMilestonesTest, PinFollowsTheValueClampedToTheMaximumWhileShown) {
    auto& w = Make(Slider::Direction::LeftToRight);
    w.SetMilestones({100, 250, 500});
    w.SetValue(250);
    EXPECT_EQ(PinX(w), 250);
    // 700 is past the largest milestone, so both the stored value and the pin stop at 500.
    w.SetValue(700);
    EXPECT_EQ(w.GetValue(), 500);
    EXPECT_EQ(PinX(w), 500) << "the strip's end";
    // Goes around the widget's own SetValue: the pin must react to the slider itself, not just to
    // calls on the widget.
    w.GetSlider()->SetValue(100);
    EXPECT_EQ(PinX(w), 100) << "the pin follows the slider's own changes";

    w.ShowPin(false);
    EXPECT_FALSE(w.pinImg.Get()->gameObject().ActiveSelf());
    // The value changes while the pin is hidden, but the pin stays at 100, where it was last
    // placed.
    w.SetValue(400);
    EXPECT_EQ(PinX(w), 100) << "a hidden pin does not move";
    w.ShowPin(true);
    w.SetValue(300);
    EXPECT_EQ(PinX(w), 300);
}

// The widget keeps its own copy: the caller's list changing later moves nothing.
TEST_F(SliderWithMilestonesTest, RebuildReplacesTheMarkersAndKeepsItsOwnList) {
    auto& w = Make(Slider::Direction::LeftToRight);
    std::vector<int> given = {100, 250, 500};
    w.SetMilestones(given);
    // Copies the handles, because the rebuild below replaces the widget's own list and the old
    // markers must still be checked.
    const auto first = w.InstantiatedMilestones();
    given.push_back(1000);
    EXPECT_EQ(w.Milestones(), (std::vector<int>{100, 250, 500}));

    // The new maximum of 1000 rescales the whole bar: 100 / 1000 * 500 = 50, then 125, 250 and
    // 500. The marker for 500 is no longer last and gets its separator back.
    w.AddMilestone(1000);
    // The old markers are checked after a frame step, by which time their destruction is complete.
    StepFrame();
    EXPECT_EQ(Xs(w), (std::vector<float>{50, 125, 250, 500}));
    EXPECT_EQ(Separators(w), (std::vector<bool>{true, true, true, false}));
    // A handle turns false once its object is destroyed, so testing it here doesn't touch a dead
    // marker.
    for (auto& old : first) EXPECT_FALSE(old) << "the previous markers are destroyed";
    int children = 0;
    // The pin is a child of the bar too, so children are counted by their marker component. Four
    // means no old marker stayed behind.
    for (auto* child : w.transform().Children()) children += child->gameObject().GetComponent<SliderMilestone>() != nullptr;
    EXPECT_EQ(children, 4);
}

TEST_F(SliderWithMilestonesTest, WithoutASliderItLogsAndDoesNothing) {
    LogCapture log;
    auto& go = engine().CreateObject("NoSlider");
    auto& w = go.AddComponent<SliderWithMilestones>();
    w.milestonePrefab = kMarker;
    // The missing slider is reported at start-up, so a frame has to pass before the log is
    // checked.
    StepFrame();
    EXPECT_TRUE(log.Contains(SliderWithMilestones::kNoSliderError));
    // Later calls must do nothing rather than reach for the missing slider, and the value reads as
    // 0 even after 50 was set.
    w.SetMilestones({100});
    w.SetValue(50);
    EXPECT_EQ(w.GetValue(), 0);
}

}  // namespace
}  // namespace Zorvik::UIComponents
