/*
 * Builds small UI trees and checks the list that UiDrawList collects from them: which graphics are
 * in it, in which order, and with what colour, rectangle and rotation. Names reduces a collection
 * to object names for comparing order, while Find keeps one so that a single item can be examined.
 * The last test needs no tree and asks Image directly for its fill and aspect geometry.
 */
#include "platform/ui/UiDrawList.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::UiTest;

class UiDrawListTest : public UiTest {
protected:
    std::vector<std::string> Names(bool includeInvisible = false) {
        std::vector<std::string> out;
        for (auto& item : engine().Service<UiDrawList>().Collect(includeInvisible)) out.push_back(item.object->Name());
        return out;
    }
    const UiDrawItem* Find(const std::string& name) {
        // The collection is kept in a member because the returned pointer points into it. The next
        // Find replaces it, so finish with one item before looking up another. Invisible graphics
        // are not collected here, so they give null as well.
        items_ = engine().Service<UiDrawList>().Collect();
        for (auto& item : items_)
            if (item.object->Name() == name) return &item;
        return nullptr;
    }

private:
    std::vector<UiDrawItem> items_;
};

using NameList = std::vector<std::string>;

TEST_F(UiDrawListTest, CanvasOrderThenParentsBeforeChildrenThenSiblings) {
    GameObject& front = engine().CreateObject("front canvas");  // made first, drawn last
    auto& frontCanvas = front.AddComponent<Canvas>();
    frontCanvas.SetSortingOrder(1);
    ImageBox("f", {0, 0, 10, 10}, &front.transform());

    GameObject& a = ImageBox("a", {0, 0, 100, 100});
    ImageBox("a1", {0, 0, 10, 10}, &a.transform());
    GameObject& b = ImageBox("b", {0, 0, 100, 100});
    GameObject& nested = Box("nested", {0, 0, 10, 10}, &b.transform());
    // A nested canvas sorts on its own number instead of staying with its parent: at -1 its
    // content comes before a, although b, which holds it, is drawn later.
    nested.AddComponent<Canvas>().SetSortingOrder(-1);
    ImageBox("n", {0, 0, 10, 10}, &nested.transform());
    // Made last but placed under a, so it is drawn before b: the tree decides, not the order of
    // creation.
    ImageBox("a2", {0, 0, 10, 10}, &a.transform());

    EXPECT_EQ(Names(), (NameList{"n", "a", "a1", "a2", "b", "f"}));
    // Moves b ahead of a. n stays in front of both in the list, since its canvas order has not
    // changed.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(Names(), (NameList{"n", "b", "a", "a1", "a2", "f"}));
    frontCanvas.SetSortingOrder(-2);
    EXPECT_EQ(Names(), (NameList{"f", "n", "b", "a", "a1", "a2"}));
}

TEST_F(UiDrawListTest, LeavesOutWhatIsNotShown) {
    ImageBox("shown", {0, 0, 10, 10});
    ImageBox("inactive", {0, 0, 10, 10}).SetActive(false);
    ImageBox("disabled", {0, 0, 10, 10}).GetComponent<Image>()->SetEnabled(false);
    ImageBox("clear", {0, 0, 10, 10}).GetComponent<Image>()->SetColor(Color::Clear());
    ImageBox("faded", {0, 0, 10, 10}).AddComponent<CanvasGroup>().SetAlpha(0);
    // Made through the engine and not through the Box helpers, so it has no rectangle and is left
    // out even when invisible items are asked for.
    engine().CreateObject("no rect", &root()).AddComponent<Image>();
    GameObject& hidden = engine().CreateObject("hidden canvas");
    hidden.AddComponent<Canvas>().SetEnabled(false);
    ImageBox("on hidden canvas", {0, 0, 10, 10}, &hidden.transform());

    EXPECT_EQ(Names(), (NameList{"shown"}));
    // Invisible covers graphics that are laid out but fully transparent, by their own colour or by
    // a group. Inactive objects, disabled graphics and those on a disabled canvas stay out either
    // way.
    EXPECT_EQ(Names(true), (NameList{"shown", "clear", "faded"}));
}

// The walk is kept between collections: every kind of change to the
// hierarchy must show in the next one.
TEST_F(UiDrawListTest, KeptWalkFollowsEveryHierarchyChange) {
    struct Case {
        const char* name;
        // The change receives the fixture and both boxes as arguments, since a and b are made anew
        // for each case.
        std::function<void(UiDrawListTest&, GameObject& a, GameObject& b)> change;
        NameList after;
    };
    const Case cases[] = {
        {"object made", [](UiDrawListTest& t, GameObject& a, GameObject&) { t.ImageBox("c", {0, 0, 5, 5}, &a.transform()); },
         {"a", "c", "b"}},
        {"object destroyed", [](UiDrawListTest& t, GameObject& a, GameObject&) { t.engine().Destroy(a); }, {"b"}},
        {"object hidden", [](UiDrawListTest&, GameObject& a, GameObject&) { a.SetActive(false); }, {"b"}},
        {"graphic disabled", [](UiDrawListTest&, GameObject& a, GameObject&) { a.GetComponent<Image>()->SetEnabled(false); },
         {"b"}},
        {"graphic destroyed", [](UiDrawListTest& t, GameObject& a, GameObject&) { t.engine().Destroy(*a.GetComponent<Image>()); },
         {"b"}},
        {"graphic added", [](UiDrawListTest& t, GameObject&, GameObject&) { t.Box("c", {0, 0, 5, 5}).AddComponent<Image>(); },
         {"a", "b", "c"}},
        {"parent changed", [](UiDrawListTest&, GameObject& a, GameObject& b) { a.transform().SetParent(&b.transform()); },
         {"b", "a"}},
        {"sibling order", [](UiDrawListTest&, GameObject&, GameObject& b) { b.transform().SetAsFirstSibling(); }, {"b", "a"}},
        {"canvas disabled", [](UiDrawListTest& t, GameObject&, GameObject&) { t.canvas().SetEnabled(false); }, {}},
    };
    for (const Case& c : cases) {
        GameObject& a = ImageBox("a", {0, 0, 10, 10});
        GameObject& b = ImageBox("b", {0, 0, 10, 10});
        // This collection also fills the kept walk. Without it the one after the change would
        // start from nothing and could not show a stale walk.
        EXPECT_EQ(Names(), (NameList{"a", "b"})) << c.name;
        c.change(*this, a, b);
        // No frame is stepped in between, so the change has to show at once, even for an object
        // whose destruction is still pending.
        EXPECT_EQ(Names(), c.after) << c.name;
        canvas().SetEnabled(true);
        for (Transform* child : root().Children()) engine().Destroy(child->gameObject());
        // Destroy takes effect during a frame, so this step clears the boxes before the next case
        // makes its own a and b.
        StepFrame();
    }
}

TEST_F(UiDrawListTest, ColourGroupAlphaScaleAndRotationAreWorkedOut) {
    canvas().SetScreenSize(540, 960);  // half scale
    GameObject& panel = Box("panel", {100, 100, 400, 400});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.transform().SetLocalScale({2, 2, 1});
    panel.transform().SetLocalRotation(30);
    GameObject& inner = Box("inner", {0, 0, 100, 100}, &panel.transform());
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.transform().SetLocalRotation(15);
    auto& image = inner.AddComponent<Image>();
    image.SetColor({1, 0.5f, 0, 0.8f});
    image.SetTint({0.5f, 1, 1, 1});
    GameObject& title = Box("title", {0, 0, 200, 50}, &panel.transform());
    title.AddComponent<TextLabel>().SetText("Level 3");

    const UiDrawItem* img = Find("inner");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->image, &image);
    EXPECT_EQ(img->text, nullptr);
    // Colour and tint multiply per channel: 1 * 0.5 for red and 0.5 * 1 for green. Alpha also
    // takes the groups of both inner and panel: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_EQ(img->color, (Color{0.5f, 0.5f, 0, 0.2f}));
    // Rotations add up along the parents, 30 + 15. The rectangle is given unturned, with the angle
    // and the pivot beside it.
    EXPECT_FLOAT_EQ(img->rotation, 45);
    // The panel's scale of 2 and the half-size screen cancel out: 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(img->pixelsPerUnit, 1);
    // Canvas (100, 100, 200, 200) after the panel's scale about its corner; the screen is at half scale.
    EXPECT_EQ(img->screenRect, (UiRect{50, 810, 100, 100}));
    // The canvas counts y upwards and the screen counts it downwards: the corner (100, 100) lands
    // at x = 50 and y = 960 - 50 = 910. The rectangle's top is 100 pixels higher, at 810.
    EXPECT_EQ(img->pivot, (Vec2{50, 910}));
    EXPECT_EQ(img->geometry.visible, img->screenRect);
    EXPECT_TRUE(img->raycastable);

    const UiDrawItem* txt = Find("title");
    ASSERT_NE(txt, nullptr);
    ASSERT_NE(txt->text, nullptr);
    EXPECT_EQ(txt->text->Runs().front().text, "Level 3");
    // title sits beside inner and not under it, so just the panel's group halves its alpha.
    EXPECT_FLOAT_EQ(txt->color.a, 0.5f);
}

TEST_F(UiDrawListTest, ANonInteractableButtonIsDrawnGreyWithEverythingOnIt) {
    // None of these colours has three equal channels, and neither has the caption's. That lets the
    // test tell grey by r == g == b; a white graphic would look greyed from the start.
    constexpr Color kGreen{0.25f, 0.72f, 0.31f, 1}, kGold{1, 0.8f, 0.2f, 1}, kRed{0.9f, 0.28f, 0.3f, 1};
    GameObject& panel = ImageBox("panel", {0, 0, 600, 400});
    panel.GetComponent<Image>()->SetColor(kRed);
    GameObject& face = ImageBox("face", {100, 100, 400, 150}, &panel.transform());
    face.GetComponent<Image>()->SetColor(kGreen);
    auto& button = face.AddComponent<Button>();
    auto& caption = Box("caption", {0, 0, 300, 150}, &face.transform()).AddComponent<TextLabel>();
    caption.SetText("Claim");
    caption.SetColor({1, 0.95f, 0.8f, 1});
    ImageBox("icon", {300, 30, 90, 90}, &face.transform()).GetComponent<Image>()->SetColor(kGold);

    struct Case {
        const char* name;
        std::function<void()> change, undo;
        bool greyed;
    };
    const std::vector<Case> cases{
        {"interactable", [] {}, [] {}, false},
        {"its own flag off", [&] { button.SetInteractable(false); }, [&] { button.SetInteractable(true); }, true},
        {"a group above turns interaction off", [&] { panel.AddComponent<CanvasGroup>().SetInteractable(false); },
         [&] { engine().Destroy(*panel.GetComponent<CanvasGroup>()); }, true},
        {"the button itself disabled", [&] {
             // The flag is off here too, yet nothing turns grey: a disabled button no longer
             // affects how its graphics are drawn.
             button.SetInteractable(false);
             button.SetEnabled(false);
         },
         [&] {
             button.SetEnabled(true);
             button.SetInteractable(true);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Gives the button a frame to take up the change. After undo the step also carries out the
        // destruction of the added group, so that it does not reach into the next case.
        StepFrame();
        for (const char* name : {"face", "caption", "icon"}) {
            const UiDrawItem* item = Find(name);
            ASSERT_NE(item, nullptr) << name;
            // The expected colour comes from the graphic itself, so the same check serves the
            // image and the text whatever their colours.
            const Color own = item->graphic->DrawColor();
            EXPECT_EQ(item->color, c.greyed ? Button::Greyed(own) : own) << name;
            EXPECT_EQ(c.greyed, item->color.r == item->color.g && item->color.g == item->color.b) << name;
        }
        // The group case puts its CanvasGroup on this panel, and even then the panel stays red:
        // the grey spreads from the button downwards, not from the group.
        EXPECT_EQ(Find("panel")->color, kRed) << "what lies under the button keeps its colour";
        c.undo();
        StepFrame();
        EXPECT_EQ(Find("face")->color, kGreen) << "back to its colour";
    }
}

TEST(UiImageGeometryTest, FillsAndAspect) {
    const UiRect rect{100, 200, 400, 100};
    struct Case {
        const char* name;
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        bool clockwise;
        UiRect visible, uv;
        // Angles are in degrees, with 0 to the right and clockwise positive, so top is 270 and
        // left is 180. The sweep is 360 times the amount, negative when counter-clockwise: 0.5
        // gives -180.
        float start, sweep;
    };
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    const std::vector<Case> cases{
        {"whole", M::None, O::Left, 0.3f, true, rect, {0, 0, 1, 1}, 0, 0},
        {"from the left", M::Horizontal, O::Left, 0.25f, true, {100, 200, 100, 100}, {0, 0, 0.25f, 1}, 0, 0},
        {"from the right", M::Horizontal, O::Right, 0.25f, true, {400, 200, 100, 100}, {0.75f, 0, 0.25f, 1}, 0, 0},
        {"from the bottom", M::Vertical, O::Bottom, 0.5f, true, {100, 250, 400, 50}, {0, 0.5f, 1, 0.5f}, 0, 0},
        {"from the top", M::Vertical, O::Top, 0.5f, true, {100, 200, 400, 50}, {0, 0, 1, 0.5f}, 0, 0},
        {"empty", M::Horizontal, O::Left, 0, true, {100, 200, 0, 100}, {0, 0, 0, 1}, 0, 0},
        {"radial from the top, clockwise", M::Radial360, O::Top, 0.25f, true, rect, {0, 0, 1, 1}, 270, 90},
        {"radial from the left, counter-clockwise", M::Radial360, O::Left, 0.5f, false, rect, {0, 0, 1, 1}, 180, -180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Image per case keeps one case's fill settings from leaking into the next.
        Image image;
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
        const auto g = image.ComputeGeometry(rect);
        EXPECT_EQ(g.rect, rect);
        // The fill cuts the rectangle and the uv by the same share. From the right at 0.25, x
        // starts at 100 + 400 * 0.75 = 400 and u at 0.75. The whole and radial cases keep the full
        // rectangle.
        EXPECT_EQ(g.visible, c.visible);
        EXPECT_EQ(g.uv, c.uv);
        EXPECT_EQ(g.radial, c.method == M::Radial360);
        EXPECT_FLOAT_EQ(g.startDegrees, c.start);
        EXPECT_FLOAT_EQ(g.sweepDegrees, c.sweep);
    }

    Image image;
    image.SetPreserveAspect(true);
    EXPECT_EQ(image.ComputeGeometry(rect).rect, rect) << "no sprite, no aspect to keep";
    image.SetSprite(Sprite::Shape("wide", SpriteSource::Shape::Rect, {64, 32}));
    // The sprite is twice as wide as high, so the height of 100 limits it to a width of 200,
    // centred at x = 100 + (400 - 200) / 2.
    EXPECT_EQ(image.ComputeGeometry(rect).rect, (UiRect{200, 200, 200, 100}));
    image.SetSprite(Sprite::Shape("tall", SpriteSource::Shape::Rect, {10, 1000}));
    // 10 by 1000 at a height of 100 leaves a width of 1, centred at 100 + 399 / 2 = 299.5; the
    // half pixel is not rounded away.
    EXPECT_EQ(image.ComputeGeometry(rect).rect, (UiRect{299.5f, 200, 1, 100}));
}

}  // namespace
}  // namespace Zorvik::Platform
