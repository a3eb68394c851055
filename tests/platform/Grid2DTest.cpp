/*
 * Checks the mapping between grid cells and positions, with gaps, a moved and scaled object, and
 * invalid sizes. A cell's lower-left corner sits at its index times the pitch, which is size plus
 * gap, and world positions then pass through the object's transform.
 */
#include "platform/2d/Grid2D.h"
#include "platform/object/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

class Grid2DTest : public EngineTest {
protected:
    Grid2D& MakeGrid(Vec2 size, Vec2 gap, Vec3 position = {}, Vec3 scale = {1, 1, 1}) {
        auto& go = engine().CreateObject("grid");
        go.transform().SetLocalPosition(position);
        go.transform().SetLocalScale(scale);
        return go.AddComponent<Grid2D>(size, gap);
    }
};

struct CellCase {
    const char* label;
    GridCell cell;
    Vec2 worldCentre;
};

TEST_F(Grid2DTest, CellCentresFollowSizeGapAndTransform) {
    // Cells 1 x 0.5 with a 0.25 gap: pitch (1.25, 0.75); object at (10, 5), scale 2.
    auto& grid = MakeGrid({1, 0.5f}, {0.25f, 0.25f}, {10, 5}, {2, 2, 1});
    // Cell (1, 0) has its local centre at 1.25 + 0.5 = 1.75, which scale 2 and offset 10 turn into
    // 13.5. For row -2 the centre is -1.5 + 0.25 = -1.25, giving 2.5.
    const CellCase cases[] = {
        {"origin cell", {0, 0}, {11, 5.5f}},
        {"one right", {1, 0}, {13.5f, 5.5f}},
        {"one up", {0, 1}, {11, 7}},
        {"negative cells", {-1, -2}, {8.5f, 2.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Vec3 w = grid.CellToWorld(c.cell);
        EXPECT_FLOAT_EQ(w.x, c.worldCentre.x);
        EXPECT_FLOAT_EQ(w.y, c.worldCentre.y);
        EXPECT_EQ(grid.WorldToCell(w), c.cell) << "centre maps back";
    }
}

struct LocalCase {
    const char* label;
    Vec2 local;
    GridCell cell;
};

TEST_F(Grid2DTest, PointsInGapsGoToTheNearerCell) {
    // Cells 1 wide with a 0.5 gap: cell 0 spans x [0, 1], cell 1 [1.5, 2.5].
    auto& grid = MakeGrid({1, 1}, {0.5f, 0.5f});
    // Half of each gap belongs to either neighbour, so cell 0 owns from -0.25 up to, but not
    // including, 1.25. The index must round down and not toward zero, or -0.3 would land in cell
    // 0.
    const LocalCase cases[] = {
        {"inside cell 0", {0.5f, 0.5f}, {0, 0}},
        {"cell 0's far edge", {1, 1}, {0, 0}},
        {"gap, nearer cell 0", {1.2f, 0.5f}, {0, 0}},
        {"gap midway goes up", {1.25f, 1.25f}, {1, 1}},
        {"gap, nearer cell 1", {1.3f, 0.5f}, {1, 0}},
        {"below the origin", {-0.3f, -0.3f}, {-1, -1}},
        {"origin's gap half", {-0.2f, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(grid.LocalToCell(c.local), c.cell);
    }
}

TEST_F(Grid2DTest, BadCellSizesAreRejected) {
    auto& grid = MakeGrid({2, 3}, {});
    // Axes are judged separately: the bad width keeps its old value of 2 while the good height is
    // taken. Each call logs one warning.
    grid.SetCellSize({0, 4});
    EXPECT_EQ(grid.CellSize(), (Vec2{2, 4}));
    grid.SetCellGap({-1, 0.5f});
    EXPECT_EQ(grid.CellGap(), (Vec2{0, 0.5f}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    grid.LocalToCell({1e6f, -1e6f});  // finite pitch: no division by zero
}

}  // namespace
}  // namespace Zorvik::Platform
