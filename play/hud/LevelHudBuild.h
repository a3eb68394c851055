#pragma once

#include "platform/object/GameObject.h"

namespace Emberlane {

// The level display's part of the level HUD: the level number, the served
// pieces on the goal bar, the clock with its warning glow, the coin and
// heart counters under the top panel, the settings button and the
// hard-level banner. Adds a LevelInfoUI to `root`.
class LevelHudBuild {
public:
    static constexpr const char* kSettingsButton = "SettingsButton";
    // The coin and heart counters, in canvas units from the screen's top.
    static constexpr float kCountersTop = 244;
    static constexpr float kCounterHeight = 76;
    static void Add(Zorvik::Platform::GameObject& root, Zorvik::Platform::GameObject& panel,
                    Zorvik::Platform::GameObject& goalBar);
};

}  // namespace Emberlane
