#pragma once

#include <string>

#include "core/boot/Boot.h"

namespace Emberlane {

// The game's boot driver: the framework's driver with its own finish step.
// It shows the footer banner, enters a level for a new player (level counter
// below 2) and the lobby otherwise (a level asked for through TryLevel
// instead: that level, or a quit when the table lacks it), and once that
// scene has loaded applies the stored music and sound-effect switches. A
// first scene that fails to load is logged and a notice says the game could
// not start; its button quits.
class Boot final : public Zorvik::Demo::Boot {
public:
    static constexpr const char* kLevelCounterKey = "LevelGamePlay";

    Zorvik::Platform::Routine OnFinishLoad() override;
    // The stored "Music" and "SFX" switches (1 on, 0 off, default on; any
    // other value counts as on) set the sound manager's volume and mute.
    static void Setting();

private:
    static void CouldNotStart(Zorvik::Platform::Engine& engine, const std::string& scene, const std::string& error);
};

}  // namespace Emberlane
