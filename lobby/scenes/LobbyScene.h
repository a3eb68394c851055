#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

// The lobby scene, between levels.
class LobbyScene {
public:
    static constexpr const char* kName = "LobbyScene";
    static constexpr int kBuildIndex = 2;
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
