/*
 * Converts between cell indices and positions. The setters keep the size above zero and the gap at
 * zero or more, so the pitch LocalToCell divides by stays positive. World conversions wrap the
 * local ones in the object's transform.
 */
#include "platform/2d/Grid2D.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/object/Transform.h"

namespace Zorvik::Platform {
namespace {
std::string Describe(Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
bool Usable(float v) { return v > 0 && std::isfinite(v); }
}  // namespace

void Grid2D::SetCellSize(Vec2 size) {
    if (!Usable(size.x) || !Usable(size.y)) Log::Warning("Grid2D: cell size " + Describe(size) + " is not positive");
    // Each axis is judged alone: (2, -1) changes x to 2 and keeps the old y.
    if (Usable(size.x)) cellSize_.x = size.x;
    if (Usable(size.y)) cellSize_.y = size.y;
}

void Grid2D::SetCellGap(Vec2 gap) {
    // NaN fails v > 0, so it too becomes 0.
    auto clean = [](float v) { return v > 0 && std::isfinite(v) ? v : 0.f; };
    if (!(gap.x >= 0) || !(gap.y >= 0) || !std::isfinite(gap.x) || !std::isfinite(gap.y))
        Log::Warning("Grid2D: cell gap " + Describe(gap) + " is negative or not finite");
    cellGap_ = {clean(gap.x), clean(gap.y)};
}

Vec2 Grid2D::CellToLocal(int x, int y) const {
    Vec2 pitch = Pitch();
    return {static_cast<float>(x) * pitch.x + cellSize_.x / 2, static_cast<float>(y) * pitch.y + cellSize_.y / 2};
}

Vec3 Grid2D::CellToWorld(int x, int y) const { return transform().TransformPoint(CellToLocal(x, y)); }

GridCell Grid2D::LocalToCell(Vec2 local) const {
    // Nearest centre: floor((p - size/2) / pitch + 1/2) = floor((p + gap/2) / pitch).
    Vec2 pitch = Pitch();
    // With size 1 and gap 0.5, x = 1.25 gives (1.25 + 0.25) / 1.5 = 1, the higher cell. floor, not
    // a plain cast, sends -0.3 to cell -1.
    return {static_cast<int>(std::floor((local.x + cellGap_.x / 2) / pitch.x)),
            static_cast<int>(std::floor((local.y + cellGap_.y / 2) / pitch.y))};
}

GridCell Grid2D::WorldToCell(Vec3 world) const { return LocalToCell(transform().InverseTransformPoint(world).xy()); }

}  // namespace Zorvik::Platform
