#pragma once

#include "platform/object/Component.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {

struct GridCell {
    int x = 0, y = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

// A regular grid of cells in its object's local space: cell (0, 0) has its
// bottom-left corner at the object's origin; x grows right, y grows up (in
// local units, so the object's transform moves, turns and scales the grid).
// Cells are CellSize() apart from the next by CellGap(): cell (x, y) covers
// [x * pitch, x * pitch + CellSize()] on each axis, pitch = size + gap.
class Grid2D final : public Component {
public:
    Grid2D() = default;
    explicit Grid2D(Vec2 cellSize, Vec2 cellGap = {}) {
        SetCellSize(cellSize);
        SetCellGap(cellGap);
    }

    Vec2 CellSize() const { return cellSize_; }
    // Components that are not positive are logged and left as they were.
    void SetCellSize(Vec2 size);
    Vec2 CellGap() const { return cellGap_; }
    // Negative components are logged and read as zero.
    void SetCellGap(Vec2 gap);
    Vec2 Pitch() const { return cellSize_ + cellGap_; }

    // Centre of a cell.
    Vec2 CellToLocal(int x, int y) const;
    Vec3 CellToWorld(int x, int y) const;
    Vec3 CellToWorld(GridCell cell) const { return CellToWorld(cell.x, cell.y); }
    // The cell whose centre is nearest along each axis: a point in a gap
    // belongs to the nearer cell, one exactly midway to the higher cell. Any
    // point maps to a cell; the grid has no bounds.
    GridCell LocalToCell(Vec2 local) const;
    GridCell WorldToCell(Vec3 world) const;

private:
    Vec2 cellSize_{1, 1};
    Vec2 cellGap_{};
};

}  // namespace Zorvik::Platform
