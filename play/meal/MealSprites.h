#pragma once

#include <memory>

#include "platform/2d/Sprite.h"
#include "play/level/MealData.h"

namespace Emberlane {

// Pictures from the meal table of the PreloadManager.
namespace MealSprites {
// The picture of a kind; null when the table has no such kind.
std::shared_ptr<Zorvik::Platform::Sprite> Of(int kind);
// The face-down picture of a hidden piece.
std::shared_ptr<Zorvik::Platform::Sprite> Hidden();
}  // namespace MealSprites

}  // namespace Emberlane
