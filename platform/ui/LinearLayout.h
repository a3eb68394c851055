#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Zorvik::Platform {

// Children in one row or column at their own sizes, `spacing` apart; the
// row as a whole, and each child across it, follow the child alignment.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

protected:
    explicit LinearLayout(bool horizontal) : horizontal_(horizontal) {}
    void Arrange(const std::vector<RectTransform*>& children, Vec2 areaTopLeft, Vec2 areaSize) override;

private:
    float spacing_ = 0;
    bool horizontal_;
};

}  // namespace Zorvik::Platform
