#pragma once

#include "platform/2d/Sprite.h"
#include "platform/assets/AssetReader.h"

namespace Emberlane {

// One meal kind of the meal table: its id and picture.
struct MealUIData {
    Zorvik::Platform::AssetRef<Zorvik::Platform::Sprite> sprite;
    int id = 0;

    void Read(const Zorvik::Platform::AssetReader& in) {
        in.Read("sprite", sprite);
        in.Read("id", id);
    }
};

}  // namespace Emberlane
