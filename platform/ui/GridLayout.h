#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Zorvik::Platform {

// Children in rows of equal cells, left to right then top to bottom, each
// sized to the cell. The block of cells follows the child alignment; a last
// row that is not full is aligned the same way inside the block (centred
// by default).
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { cellSize_ = s; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; }
    // Columns per row; 0 fits as many as the width allows (at least one).
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int n) { columns_ = n < 0 ? 0 : n; }

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vec2 areaTopLeft, Vec2 areaSize) override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    int columns_ = 0;
};

}  // namespace Zorvik::Platform
