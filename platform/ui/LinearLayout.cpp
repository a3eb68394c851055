/*
 * Lines children up along one axis, keeping their sizes. A first pass measures them, the total
 * places the whole run, and a second pass puts each one, stepping by its size and the spacing.
 */
#include "platform/ui/LinearLayout.h"

#include "platform/ui/RectTransform.h"

namespace Zorvik::Platform {

void LinearLayout::Arrange(const std::vector<RectTransform*>& children, Vec2 areaTopLeft, Vec2 areaSize) {
    if (children.empty()) return;
    std::vector<Vec2> sizes;
    // Relies on the empty check above, since size() - 1 is unsigned and would wrap.
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (auto* c : children) {
        sizes.push_back(c->Size());
        total += horizontal_ ? sizes.back().x : sizes.back().y;
    }
    const Alignment a = ChildAlignment();
    if (horizontal_) {
        // For width 300, children 100 and 50 wide and spacing 10, the total is 160; centred, they
        // start at 70 and 180.
        float x = areaTopLeft.x + (areaSize.x - total) * a.HorizontalFactor();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float y = areaTopLeft.y + (areaSize.y - sizes[i].y) * a.VerticalFactor();
            Put(*children[i], {x, y}, sizes[i]);
            x += sizes[i].x + spacing_;
        }
    } else {
        float y = areaTopLeft.y + (areaSize.y - total) * a.VerticalFactor();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float x = areaTopLeft.x + (areaSize.x - sizes[i].x) * a.HorizontalFactor();
            Put(*children[i], {x, y}, sizes[i]);
            y += sizes[i].y + spacing_;
        }
    }
}

}  // namespace Zorvik::Platform
