/*
 * Applies the frame rate target and the single-touch setting to the current engine.
 */
#include "core/sdk/GameInitializer.h"

#include "platform/Engine.h"

namespace Zorvik {

void GameInitializer::Initialize() {
    auto& engine = Platform::Engine::Current();
    engine.SetTargetFrameRate(60);
    engine.SetMultiTouchEnabled(false);
}

}  // namespace Zorvik
