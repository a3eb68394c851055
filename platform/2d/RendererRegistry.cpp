/*
 * Keeps the enabled sprite renderers and sorts them lazily: adding one or changing a sort key
 * clears sorted_, and the next DrawOrder call sorts in place.
 */
#include "platform/2d/RendererRegistry.h"

#include <algorithm>
#include <tuple>

#include "platform/2d/SpriteRenderer.h"

namespace Zorvik::Platform {

const std::vector<SpriteRenderer*>& RendererRegistry::DrawOrder() {
    if (!sorted_) {
        std::sort(items_.begin(), items_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
            // Layer outranks order, and the unique serial settles ties, which std::sort alone
            // would leave in unspecified order.
            return std::tuple(a->SortingLayer(), a->SortingOrder(), a->CreationSerial()) <
                   std::tuple(b->SortingLayer(), b->SortingOrder(), b->CreationSerial());
        });
        sorted_ = true;
    }
    return items_;
}

void RendererRegistry::Add(SpriteRenderer& r) {
    if (std::find(items_.begin(), items_.end(), &r) != items_.end()) return;
    items_.push_back(&r);
    sorted_ = false;
}

// Erasing keeps the others' relative order, so sorted_ can stay as it is.
void RendererRegistry::Remove(SpriteRenderer& r) { std::erase(items_, &r); }

}  // namespace Zorvik::Platform
