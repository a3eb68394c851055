#pragma once

#include "platform/Engine.h"

namespace Emberlane {

// The lobby's building templates, one per key of the building sequence,
// built from their looks: a plot with each part as a dim outline and its
// picture filling from the bottom as bricks land, the remaining-bricks pill,
// and the finished building's ribbon. Also the flying brick and the
// completion burst.
class BuildingTemplates {
public:
    static constexpr const char* kBrick = "LobbyBrick";
    static constexpr const char* kPartBurst = "BuildingPartBurst";
    static constexpr float kBrickSize = 84;

    // Registers what is not registered yet.
    static void Register(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
