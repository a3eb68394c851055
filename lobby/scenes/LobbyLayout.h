#pragma once

#include "platform/object/GameObject.h"

namespace Emberlane {

class LobbyContext;

// The lobby's canvas as a player meets it: the currency bar at the top
// (coins, hearts with their refill countdown or unlimited time, bricks),
// the current building's plot in the middle, the play button at the bottom,
// and the building panel with the hold-to-build button in its place.
class LobbyLayout {
public:
    static constexpr const char* kCanvas = "LobbyCanvas";
    static constexpr const char* kPlot = "BuildingPlot";
    static constexpr const char* kPlayButton = "PlayButton";
    static constexpr const char* kBuildButton = "HoldToBuildButton";

    struct Made {
        Zorvik::Platform::GameObject* canvas = nullptr;
        Zorvik::Platform::GameObject* plot = nullptr;
        Zorvik::Platform::GameObject* playButton = nullptr;
        Zorvik::Platform::GameObject* buildingPanel = nullptr;
        Zorvik::Platform::GameObject* buildButton = nullptr;
    };
    static Made Build(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
