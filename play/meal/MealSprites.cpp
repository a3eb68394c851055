/*
 * Fetches piece pictures from the meal table held by the PreloadManager. Without a manager or a
 * table the result is null, so callers get an empty picture rather than a failure.
 */
#include "play/meal/MealSprites.h"

#include "play/level/PreloadManager.h"

namespace Emberlane::MealSprites {

std::shared_ptr<Zorvik::Platform::Sprite> Of(int kind) {
    const PreloadManager* holder = PreloadManager::Find();
    if (!holder || !holder->mealUIConfig) return nullptr;
    const MealUIData* entry = holder->mealUIConfig->GetID(kind);
    return entry ? entry->sprite.Shared() : nullptr;
}

std::shared_ptr<Zorvik::Platform::Sprite> Hidden() {
    const PreloadManager* holder = PreloadManager::Find();
    if (!holder || !holder->mealUIConfig) return nullptr;
    return holder->mealUIConfig->HiddenSpr.Shared();
}

}  // namespace Emberlane::MealSprites
