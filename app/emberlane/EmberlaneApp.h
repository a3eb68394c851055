#pragma once

#include <filesystem>

#include "app/emberlane/AppOptions.h"

namespace Zorvik::Platform {
class Engine;
}

namespace Zorvik::Emberlane {

// The program around the game: a check that the data folder can be
// written, SDL, the engine with the player's preferences, the first scene
// (build index 0), the frame loop (a window, or headless at a fixed step)
// until its limit or SIGINT / SIGTERM, the optional screenshot and an
// orderly quit, which saves.
class EmberlaneApp {
public:
    explicit EmberlaneApp(AppOptions options) : options_(std::move(options)) {}

    // The process exit code.
    int Run();

private:
    void SetUpEngine(Platform::Engine& engine, const std::filesystem::path& dataDir) const;
    bool SaveScreenshot(Platform::Engine& engine, int width, int height) const;

    AppOptions options_;
};

}  // namespace Zorvik::Emberlane
