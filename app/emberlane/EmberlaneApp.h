#pragma once

#include "app/emberlane/AppOptions.h"

namespace Zorvik::Platform {
class Engine;
}

namespace Emberlane {

// The program around the game: SDL, the engine with the player's
// preferences, the first scene (build index 0), the frame loop (a window, or
// headless at a fixed step), the optional screenshot and an orderly quit.
class EmberlaneApp {
public:
    explicit EmberlaneApp(AppOptions options) : options_(std::move(options)) {}

    // The process exit code.
    int Run();

private:
    void SetUpEngine(Zorvik::Platform::Engine& engine) const;
    bool SaveScreenshot(Zorvik::Platform::Engine& engine, int width, int height) const;

    AppOptions options_;
};

}  // namespace Emberlane
