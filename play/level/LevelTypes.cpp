/*
 * Ties two type names to their C++ classes in the type registry of the asset loader that belongs
 * to the given engine.
 */
#include "play/level/LevelTypes.h"

#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/MealConfigSO.h"

namespace Emberlane {

void LevelTypes::Register(Zorvik::Platform::Engine& engine) {
    auto& types = engine.Service<Zorvik::Platform::AssetLoader>().Types();
    types.Register<LevelConfigSO>("LevelConfigSO");
    types.Register<MealConfigSO>("MealConfigSO");
}

}  // namespace Emberlane
