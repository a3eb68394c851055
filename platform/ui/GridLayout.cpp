/*
 * Lays children out in a grid of fixed cells, overriding each child's own size. The column count
 * is settled first, the rows follow from it, and the aligned block then gives the start of every
 * row. Each cell goes to Put in group coordinates, y down.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {

void GridLayout::Arrange(const std::vector<RectTransform*>& children, Vec2 areaTopLeft, Vec2 areaSize) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = columns_;
    if (columns == 0) {
        const float step = cellSize_.x + spacing_.x;
        // One gap is added to the width because n columns need only n - 1 gaps: width 320, cells
        // 100 and gap 10 give 330 / 110 = 3 columns.
        columns = step > 0 ? static_cast<int>(std::floor((areaSize.x + spacing_.x) / step)) : n;
        columns = std::max(columns, 1);
    }
    const int rows = (n + columns - 1) / columns;
    auto span = [](int count, float cell, float gap) { return static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap; };

    const Alignment a = ChildAlignment();
    const float blockWidth = span(std::min(n, columns), cellSize_.x, spacing_.x);
    const float blockHeight = span(rows, cellSize_.y, spacing_.y);
    const float left = areaTopLeft.x + (areaSize.x - blockWidth) * a.HorizontalFactor();
    const float top = areaTopLeft.y + (areaSize.y - blockHeight) * a.VerticalFactor();

    for (int i = 0; i < n; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, n - row * columns);
        // Only a short last row shifts: one 100 wide cell in a 320 wide block, centred, starts 110
        // in.
        const float rowLeft = left + (blockWidth - span(inRow, cellSize_.x, spacing_.x)) * a.HorizontalFactor();
        const Vec2 topLeft{rowLeft + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                           top + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
        Put(*children[static_cast<std::size_t>(i)], topLeft, cellSize_);
    }
}

}  // namespace Zorvik::Platform
