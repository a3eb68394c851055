#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The level scene, at build index 1.
class GamePlayScene {
public:
    static constexpr const char* kName = "GamePlayScene";
    static constexpr int kBuildIndex = 1;
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
