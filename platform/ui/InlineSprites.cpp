/*
 * Keeps a map from name to sprite and raises a version on changes, so that holders of earlier
 * lookups can tell they are stale.
 */
#include "platform/ui/InlineSprites.h"

namespace Zorvik::Platform {

void InlineSprites::Register(std::string name, std::shared_ptr<Sprite> sprite) {
    if (!sprite) {
        Unregister(name);
        return;
    }
    sprites_.insert_or_assign(std::move(name), std::move(sprite));
    ++version_;
}

void InlineSprites::Unregister(std::string_view name) {
    auto it = sprites_.find(name);
    // An unknown name leaves the version alone, as no lookup result changed.
    if (it == sprites_.end()) return;
    sprites_.erase(it);
    ++version_;
}

std::shared_ptr<Sprite> InlineSprites::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace Zorvik::Platform
