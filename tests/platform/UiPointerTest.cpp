/*
 * Runs scripted pointer gestures through the event system and checks which object gets which
 * event. A ScriptedPointer queues steps, Play() or StepFrame() runs the frames that carry them
 * out, and results land in two logs: clicks, filled by button listeners, and journal, filled by
 * PointerRecorder components. A table of cases covers clicks that are blocked, passed on or
 * cancelled; the other tests look at event order, hover, hit lists, tints, listener lifetime and
 * changes made from inside handlers.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::PointerRecorder;
using Testing::UiTest;
using Journal = std::vector<std::string>;

// A button "button" at (100, 100, 300, 200) and another, "other", at
// (600, 100, 300, 200), both recording their clicks.
class UiPointerTest : public UiTest {
public:
    Button& AddButton(const std::string& name, UiRect rect, Transform* parent = nullptr) {
        auto& b = ImageBox(name, rect, parent).AddComponent<Button>();
        // The name is captured by value, since the caller's string may be a temporary that is gone
        // when the click comes.
        b.OnClick().AddListener([this, name] { clicks.push_back(name); }).AddTo(b);
        return b;
    }
    // A full-screen canvas in front of (order > 0) or behind the test canvas.
    Transform& AddCanvas(const std::string& name, int order) {
        // Has the test canvas's size, so equal rects cover equal pixels. Both canvas cases create
        // theirs after the test canvas, which leaves the sorting order to decide what is in front.
        GameObject& go = engine().CreateObject(name);
        auto& c = go.AddComponent<Canvas>();
        c.SetScreenSize(1080, 1920);
        c.SetSortingOrder(order);
        return go.transform();
    }
    // Runs the script to its end.
    void Play() {
        while (!pointer().Idle()) StepFrame();
        StepFrame();
    }

    // These initialisers run before clicks is constructed. The listeners they add hold just this
    // and the name, and touch clicks when a click arrives, by which time the fixture is complete.
    Button* button = &AddButton("button", {100, 100, 300, 200});
    Button* other = &AddButton("other", {600, 100, 300, 200});
    Journal clicks;
    Journal journal;
};

struct ClickCase {
    const char* name;
    std::function<void(UiPointerTest&)> setup;
    std::function<void(ScriptedPointer&, Vec2 button, Vec2 other)> gesture;
    Journal clicks;
};

void TapButton(ScriptedPointer& p, Vec2 b, Vec2) { p.Tap(b); }

// Puts the button under a list whose PointerRecorder takes drags. The list starts at the canvas
// origin, so the button's offset of (100, 100) means the same place under its new parent.
void UnderDraggableList(UiPointerTest& t) {
    GameObject& list = t.ImageBox("list", {0, 0, 1080, 600});
    list.AddComponent<PointerRecorder>(t.journal);
    t.button->transform().SetParent(&list.transform(), false);
}

// The 500 x 400 covers span x 50 to 550, which takes in the whole button but not other at x 600.
// Made after the button, they lie in front of it. Both list gestures release where they pressed,
// so the distance moved in between, 40 against 4, decides whether the click survives.
const ClickCase kClickCases[] = {
    {"a tap clicks", [](UiPointerTest&) {}, TapButton, {"button"}},
    {"down and up on different buttons", [](UiPointerTest&) {},
     [](ScriptedPointer& p, Vec2 b, Vec2 o) { p.Press(b).MoveTo(o).Release(o); }, {}},
    {"leaving and coming back before the release", [](UiPointerTest&) {},
     [](ScriptedPointer& p, Vec2 b, Vec2 o) { p.Press(b).MoveTo(o).MoveTo(b).Release(b); }, {"button"}},
    {"released over nothing", [](UiPointerTest&) {},
     [](ScriptedPointer& p, Vec2 b, Vec2) { p.Press(b).Release(UiTest::Screen(1000, 1500)); }, {}},
    {"cancelled", [](UiPointerTest&) {}, [](ScriptedPointer& p, Vec2 b, Vec2) { p.Press(b).Cancel(b); }, {}},
    {"an element in front takes the ray", [](UiPointerTest& t) { t.ImageBox("cover", {50, 50, 500, 400}); }, TapButton, {}},
    {"an element in front that is no raycast target",
     [](UiPointerTest& t) { t.ImageBox("cover", {50, 50, 500, 400}).GetComponent<Image>()->SetRaycastTarget(false); },
     TapButton, {"button"}},
    {"an element in front whose filter turns the ray down",
     [](UiPointerTest& t) {
         t.ImageBox("cover", {50, 50, 500, 400}).GetComponent<Image>()->SetRaycastFilter([](Vec2) { return false; });
     },
     TapButton, {"button"}},
    {"an element in front whose filter takes the ray",
     [](UiPointerTest& t) {
         t.ImageBox("cover", {50, 50, 500, 400}).GetComponent<Image>()->SetRaycastFilter([](Vec2) { return true; });
     },
     TapButton, {}},
    {"an element in front under a group letting rays through",
     [](UiPointerTest& t) {
         GameObject& group = t.Box("group", {0, 0, 1080, 1920});
         group.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         t.ImageBox("cover", {50, 50, 500, 400}, &group.transform());
     },
     TapButton, {"button"}},
    {"a button under a group letting rays through",
     [](UiPointerTest& t) { t.button->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, TapButton, {}},
    {"a disabled group",
     [](UiPointerTest& t) {
         // The same flag costs the button its click in the case before; switching the group
         // component off takes that effect away.
         auto& g = t.button->gameObject().AddComponent<CanvasGroup>();
         g.SetBlocksRaycasts(false);
         g.SetEnabled(false);
     },
     TapButton, {"button"}},
    {"a canvas in front made later",
     [](UiPointerTest& t) { t.ImageBox("cover", {0, 0, 1080, 1920}, &t.AddCanvas("front", 1)); }, TapButton, {}},
    {"a canvas behind made later",
     [](UiPointerTest& t) { t.AddButton("behind", {0, 0, 1080, 1920}, &t.AddCanvas("back", -1)); }, TapButton, {"button"}},
    {"a disabled canvas in front",
     [](UiPointerTest& t) {
         Transform& front = t.AddCanvas("front", 1);
         t.ImageBox("cover", {0, 0, 1080, 1920}, &front);
         front.gameObject().GetComponent<Canvas>()->SetEnabled(false);
     },
     TapButton, {"button"}},
    {"a label on the button passes the click up",
     [](UiPointerTest& t) { t.Box("label", {0, 0, 300, 200}, &t.button->transform()).AddComponent<TextLabel>().SetText("Play"); },
     TapButton, {"button"}},
    {"a non-interactable button swallows the click",
     [](UiPointerTest& t) {
         // The panel is made after the button and would cover it; as the panel's child the button
         // is in front again. The empty expectation means that the click stops at the
         // non-interactable button and does not go up to the panel.
         Button& panel = t.AddButton("panel", {0, 0, 1080, 1920});
         t.button->transform().SetParent(&panel.transform(), false);
         t.button->SetInteractable(false);
     },
     TapButton, {}},
    {"a non-interactable group",
     [](UiPointerTest& t) { t.button->gameObject().AddComponent<CanvasGroup>().SetInteractable(false); }, TapButton, {}},
    {"an inactive button", [](UiPointerTest& t) { t.button->gameObject().SetActive(false); }, TapButton, {}},
    {"a disabled button component lets the click pass to its parent",
     [](UiPointerTest& t) {
         // Same scene as the non-interactable case, but with the component itself off, so the
         // search for a click handler goes past it and ends at the panel.
         Button& panel = t.AddButton("panel", {0, 0, 1080, 1920});
         t.button->transform().SetParent(&panel.transform(), false);
         t.button->SetEnabled(false);
     },
     TapButton, {"panel"}},
    {"dragging a list under the button", UnderDraggableList,
     [](ScriptedPointer& p, Vec2 b, Vec2) { p.Press(b).MoveTo(b + Vec2{0, 40}).Release(b); }, {}},
    {"a wobble below the drag threshold", UnderDraggableList,
     [](ScriptedPointer& p, Vec2 b, Vec2) { p.Press(b).MoveTo(b + Vec2{0, 4}).Release(b); }, {"button"}},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class UiClickRoutingTest : public UiPointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(UiClickRoutingTest, Clicks) {
    const auto& c = GetParam();
    c.setup(*this);
    // The centres are taken after setup, because setup may have given the button another parent.
    c.gesture(pointer(), CenterOf(button->gameObject()), CenterOf(other->gameObject()));
    Play();
    EXPECT_EQ(clicks, c.clicks);
}

// googletest accepts letters, digits and underscores here, so "a tap clicks" becomes a_tap_clicks.
// Names must still differ after the replacement. The cast is needed because std::isalnum is
// undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<ClickCase>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Cases, UiClickRoutingTest, ::testing::ValuesIn(kClickCases), CaseName);

TEST_F(UiPointerTest, EventSequencesOnOneElement) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPointer&, Vec2 inside, Vec2 outside)> gesture;
        Journal events;
    };
    // A press that leaves the pad still sends it Up and EndDrag, but no Click. A drag that stays
    // inside does end in a Click, since the pad is both the pressed and the dragged object, unlike
    // the button in the draggable list. The one-unit move while hovering must not add a second
    // Enter.
    const std::vector<Case> cases{
        {"tap", [](ScriptedPointer& p, Vec2 in, Vec2) { p.Tap(in); },
         {"pad:Enter", "pad:Down", "pad:Up", "pad:Click", "pad:Exit"}},
        {"hover in and out without a press",
         [](ScriptedPointer& p, Vec2 in, Vec2 out) { p.MoveTo(out).MoveTo(in).MoveTo(in + Vec2{1, 1}).MoveTo(out); },
         {"pad:Enter", "pad:Exit"}},
        {"press, leave, release outside",
         [](ScriptedPointer& p, Vec2 in, Vec2 out) { p.Press(in).MoveTo(out).Release(out); },
         {"pad:Enter", "pad:Down", "pad:Exit", "pad:BeginDrag", "pad:Drag", "pad:Up", "pad:EndDrag"}},
        {"drag inside", [](ScriptedPointer& p, Vec2 in, Vec2) { p.Drag(in, in + Vec2{60, 0}, 3); },
         {"pad:Enter", "pad:Down", "pad:BeginDrag", "pad:Drag", "pad:Drag", "pad:Drag", "pad:Up", "pad:Click",
          "pad:EndDrag", "pad:Exit"}},
    };
    GameObject& pad = ImageBox("pad", {100, 800, 400, 400});
    pad.AddComponent<PointerRecorder>(journal);
    const Vec2 inside = CenterOf(pad), outside = Screen(900, 1700);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        c.gesture(pointer(), inside, outside);
        Play();
        EXPECT_EQ(journal, c.events);
    }
}

TEST_F(UiPointerTest, EnterAndExitFollowTheHitsAncestors) {
    GameObject& panel = ImageBox("panel", {0, 600, 1080, 800});
    panel.AddComponent<PointerRecorder>(journal);
    GameObject& a = ImageBox("a", {100, 100, 200, 200}, &panel.transform());
    a.AddComponent<PointerRecorder>(journal);
    GameObject& b = ImageBox("b", {600, 100, 200, 200}, &panel.transform());
    b.AddComponent<PointerRecorder>(journal);

    // Child rects are relative to the panel, so a's centre is (200, 800) on the canvas and b's is
    // (700, 800). The third point is on the bare panel, the fourth below it in the gap between the
    // buttons. Being over a child counts as being over the panel, hence its single Enter and Exit.
    pointer().MoveTo(CenterOf(a)).MoveTo(CenterOf(b)).MoveTo(Screen(500, 1300)).MoveTo(Screen(500, 100));
    Play();
    EXPECT_EQ(journal, (Journal{"panel:Enter", "a:Enter", "a:Exit", "b:Enter", "b:Exit", "panel:Exit"}));
    EXPECT_EQ(events().HoveredObject(), nullptr);
}

TEST_F(UiPointerTest, RaycastListsHitsTopmostFirst) {
    GameObject& back = ImageBox("back", {0, 0, 1080, 1920});
    back.transform().SetAsFirstSibling();
    ImageBox("child", {0, 0, 300, 300}, &button->transform());
    GameObject& filtered = ImageBox("filtered", {0, 0, 1080, 1920});
    // The filter gives up the left half. At the button's centre, x 250, the ray goes on to child,
    // button and back; at other's centre, x 750, this front image takes it.
    filtered.GetComponent<Image>()->SetRaycastFilter([](Vec2 p) { return p.x > 540; });

    std::vector<std::string> names;
    for (auto& hit : events().RaycastAll(CenterOf(button->gameObject()))) names.push_back(hit.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"child", "button", "back"}));
    EXPECT_EQ(events().Raycast(CenterOf(other->gameObject())), &filtered);
    EXPECT_EQ(events().Raycast(Screen(-10, 100)), nullptr);
}

TEST_F(UiPointerTest, PointerOverUi) {
    GameObject& ghost = ImageBox("ghost", {0, 1000, 300, 300});
    ghost.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    GameObject& label = Box("label", {500, 1000, 300, 300});
    label.AddComponent<TextLabel>().SetRaycastTarget(false);
    GameObject& faint = ImageBox("faint", {0, 1500, 300, 300});
    faint.GetComponent<Image>()->SetColor(Color::Clear());

    EXPECT_FALSE(events().IsPointerOverUI()) << "no pointer position yet";
    struct Case {
        const char* name;
        Vec2 point;
        bool over;
    };
    const std::vector<Case> cases{
        {"over a button", CenterOf(button->gameObject()), true},
        {"over empty canvas", Screen(540, 700), false},
        {"over a group letting rays through", CenterOf(ghost), false},
        {"over a label that is no raycast target", CenterOf(label), false},
        {"over a transparent image", CenterOf(faint), true},
        {"off the screen", Screen(-5, 100), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(events().IsPointerOverUI(c.point), c.over);
        // The overload without a point answers for the pointer's last position, so the move needs
        // a frame to arrive before the second check.
        pointer().MoveTo(c.point);
        StepFrame();
        EXPECT_EQ(events().IsPointerOverUI(), c.over);
    }
}

TEST_F(UiPointerTest, ButtonTintFollowsItsState) {
    auto* image = button->gameObject().GetComponent<Image>();
    const Button::Tints tints = button->GetTints();
    const Vec2 at = CenterOf(button->gameObject());

    pointer().MoveTo(at);
    StepFrame();
    EXPECT_EQ(image->Tint(), tints.highlighted);
    pointer().Press(at);
    StepFrame();
    EXPECT_EQ(image->Tint(), tints.pressed);
    EXPECT_TRUE(button->IsPressed());
    pointer().MoveTo(Screen(1000, 1800));
    StepFrame();
    EXPECT_EQ(image->Tint(), tints.normal) << "held, but the pointer left";
    pointer().Release(Screen(1000, 1800));
    StepFrame();
    EXPECT_FALSE(button->IsPressed());

    button->gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    StepFrame();
    EXPECT_EQ(image->Tint(), tints.disabled);
    // Red is 1 * 0.78; green and blue are 0 whatever the tint. The expected colour thus depends on
    // the default disabled tint having red 0.78 and alpha 1.
    image->SetColor({1, 0, 0, 1});
    EXPECT_EQ(image->DrawColor(), (Color{0.78f, 0, 0, 1})) << "the tint multiplies the colour";
}

TEST_F(UiPointerTest, ListenersEndWithTheirSubscriptionOrTheirGroup) {
    int a = 0, b = 0;
    CompositeSubscription group;
    Subscription subA = button->OnClick().AddListener([&] { ++a; });
    button->OnClick().AddListener([&] { ++b; }).AddTo(group);
    const Vec2 at = CenterOf(button->gameObject());
    pointer().Tap(at);
    Play();
    EXPECT_EQ((std::pair{a, b}), (std::pair{1, 1}));
    EXPECT_EQ(button->OnClick().ListenerCount(), 3u);  // with the fixture's own
    // A repeated Dispose() must do nothing: the count goes from 3 to 2, not to 1.
    subA.Dispose();
    subA.Dispose();
    EXPECT_EQ(button->OnClick().ListenerCount(), 2u);
    pointer().Tap(at);
    Play();
    EXPECT_EQ((std::pair{a, b}), (std::pair{1, 2}));
    group.Dispose();
    pointer().Tap(at);
    Play();
    EXPECT_EQ((std::pair{a, b}), (std::pair{1, 2}));
}

TEST_F(UiPointerTest, ClickHandlersMayDestroyAndAddListeners) {
    int later = 0;
    button->OnClick()
        .AddListener([&] {
            // Added before Destroy(), while the button is still there to hold the subscription.
            // The invoke in progress must not call the new listener, and the second tap finds no
            // button.
            button->OnClick().AddListener([&] { ++later; }).AddTo(*button);
            engine().Destroy(button->gameObject());
        })
        .AddTo(*button);
    pointer().Tap(CenterOf(button->gameObject())).Tap(CenterOf(button->gameObject()));
    Play();
    EXPECT_EQ(clicks, Journal{"button"});
    EXPECT_EQ(later, 0) << "added during the invoke, then the button was gone";
}

// Rays of one frame share a walk of the interface; what a handler changes
// in the hierarchy must reach the next ray of the same frame.
TEST_F(UiPointerTest, RaysInOneFrameSeeWhatEarlierHandlersChanged) {
    Button& cover = AddButton("cover", {50, 50, 500, 400});
    cover.OnClick()
        .AddListener([&] {
            // Runs after the fixture's own listener has logged the cover. Hiding the cover exposes
            // button, while late has the same rect as other but is made afterwards, so it lies in
            // front.
            cover.gameObject().SetActive(false);
            AddButton("late", {600, 100, 300, 200});
        })
        .AddTo(cover);
    const Vec2 b = CenterOf(button->gameObject()), o = CenterOf(other->gameObject());
    auto& input = engine().Service<Input>();
    // Pushed straight into Input so that all three taps fall into one frame. The first hits the
    // cover, the second the button beneath it, and the third hits late instead of other.
    for (Vec2 at : {b, b, o}) {
        input.PushPointer(PointerAction::Down, at);
        input.PushPointer(PointerAction::Up, at);
    }
    StepFrame();
    EXPECT_EQ(clicks, (Journal{"cover", "button", "late"}));
}

// No release is scripted: the pause alone has to end the press, both in the event system and in
// the button's own state.
TEST_F(UiPointerTest, PauseDuringAPressIsNoClick) {
    pointer().Press(CenterOf(button->gameObject()));
    StepFrame();
    engine().SetApplicationPaused(true);
    StepFrame();
    EXPECT_EQ(events().PressedObject(), nullptr);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace Zorvik::Platform
