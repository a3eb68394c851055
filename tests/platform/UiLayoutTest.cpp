/*
 * Checks where grid, row and column layouts put their children and what sizes they give them.
 * Container() builds a parent with equal children and stores their rects, a test sets spacing,
 * padding and alignment, and Corners() reads the positions after a layout pass. Three tests force
 * that pass with Rebuild(); the last leaves it to the frame. In the expected corners y points up,
 * so the top row has the largest y.
 */
#include <cmath>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/VerticalLayout.h"
#include "tests/platform/UiTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::UiTest;

class UiLayoutTest : public UiTest {
protected:
    // A 500 x 400 container at (100, 100) with `count` children of `size`.
    template <class Layout>
    Layout& Container(int count, Vec2 size = {50, 50}) {
        GameObject& box = Box("container", {100, 100, 500, 400});
        auto& layout = box.AddComponent<Layout>();
        for (int i = 0; i < count; ++i) {
            GameObject& child = Box("child", {0, 0, size.x, size.y}, &box.transform());
            // Stray anchors and pivots must not matter.
            child.GetComponent<RectTransform>()->SetPivot({0.3f, 0.8f});
            children.push_back(child.GetComponent<RectTransform>());
        }
        return layout;
    }
    // Bottom-left corners relative to the container, in canvas units.
    std::vector<Vec2> Corners() const {
        std::vector<Vec2> out;
        for (auto* c : children) {
            // Inactive children are left out, so indices in the result shift against children once
            // one is switched off.
            if (!c->gameObject().ActiveSelf()) continue;
            UiRect r = c->CanvasRect();
            out.push_back({std::round(r.x - 100), std::round(r.y - 100)});
        }
        return out;
    }

    std::vector<RectTransform*> children;
};

// Eight children minus the inactive one make rows of 3, 3 and 1. The lone icon is centred by
// itself, at (500 - 100) / 2 = 200, instead of starting at the block's left edge.
TEST_F(UiLayoutTest, GridRowsFillLeftToRightAndCentreTheLastRow) {
    auto& grid = Container<GridLayout>(8);
    grid.SetCellSize({100, 80});
    grid.SetSpacing({10, 20});
    grid.SetColumnCount(3);
    children[4]->gameObject().SetActive(false);  // 7 icons remain
    grid.Rebuild();
    // Block: 320 x 280, centred in 500 x 400: left 90, top 60 (y of the top row's bottom: 400 - 60 - 80).
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{90, 260}, {200, 260}, {310, 260},  //
                                            {90, 160}, {200, 160}, {310, 160},  //
                                            {200, 60}}));
    for (auto* c : children) {
        if (!c->gameObject().ActiveSelf()) continue;
        EXPECT_EQ(c->Size(), (Vec2{100, 80}));
    }
}

// Three columns take 3 * 100 + 2 * 50 = 400 units; a fourth would need 550. The spare 50 stay on
// the right because of the left alignment.
TEST_F(UiLayoutTest, GridWithoutAColumnCountFitsTheWidth) {
    auto& grid = Container<GridLayout>(5);
    grid.SetCellSize({100, 100});
    grid.SetSpacing({50, 0});
    grid.SetPadding({25, 25, 0, 0});
    grid.SetChildAlignment({HorizontalAlign::Left, VerticalAlign::Top});
    grid.Rebuild();
    // 450 wide inside: three columns of 100 with 50 between.
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{25, 300}, {175, 300}, {325, 300}, {25, 200}, {175, 200}}));
}

TEST_F(UiLayoutTest, RowsAndColumnsKeepChildSizes) {
    struct Case {
        const char* name;
        bool horizontal;
        Alignment alignment;
        std::vector<Vec2> corners;
    };
    // The padding starts with left and right: a right-aligned row stops at 500 - 30 = 470 and so
    // begins at 470 - 220 = 250. A column has its first child on top, hence y falls from 130 to
    // 10.
    const std::vector<Case> cases{
        // Widths 50, 100, 50 with 10 between: 220 of the 460 inside the padding.
        {"row, centred", true, {}, {{130, 175}, {190, 175}, {300, 175}}},
        {"row, top right", true, {HorizontalAlign::Right, VerticalAlign::Top}, {{250, 340}, {310, 340}, {420, 340}}},
        {"column, bottom left", false, {HorizontalAlign::Left, VerticalAlign::Bottom}, {{10, 130}, {10, 70}, {10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Containers of earlier cases are not removed, so the list must hold just the new children
        // for children[1] and Corners() to mean this case.
        children.clear();
        LinearLayout* layout = c.horizontal ? static_cast<LinearLayout*>(&Container<HorizontalLayout>(3))
                                            : static_cast<LinearLayout*>(&Container<VerticalLayout>(3));
        children[1]->SetSizeDelta({100, 50});
        layout->SetSpacing(10);
        layout->SetPadding({10, 30, 10, 10});
        layout->SetChildAlignment(c.alignment);
        layout->Rebuild();
        EXPECT_EQ(Corners(), c.corners);
        EXPECT_EQ(children[1]->Size(), (Vec2{100, 50}));
    }
}

// No Rebuild() here: stepping a frame has to apply the layout. The inactive first child takes no
// room; once it is back, the other two move along by 50.
TEST_F(UiLayoutTest, AppliedInLateUpdateAndSkipsInactiveChildren) {
    auto& row = Container<HorizontalLayout>(3);
    row.SetChildAlignment({HorizontalAlign::Left, VerticalAlign::Bottom});
    children[0]->gameObject().SetActive(false);
    StepFrame();  // the layout's first LateUpdate
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{0, 0}, {50, 0}}));
    children[0]->gameObject().SetActive(true);
    StepFrame();
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{0, 0}, {50, 0}, {100, 0}}));
}

}  // namespace
}  // namespace Zorvik::Platform
