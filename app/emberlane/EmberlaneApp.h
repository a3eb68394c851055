#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/emberlane/AppOptions.h"
#include "platform/input/PointerScript.h"

namespace Zorvik::Platform {
class Engine;
}

namespace Emberlane {

// The program around the game: a check that the data folder can be
// written, SDL, the engine with the player's preferences, the first scene
// (build index 0), the frame loop (a window, or headless at a fixed step)
// until its limit or SIGINT / SIGTERM, the optional pointer script,
// screenshot and scene dump, and an orderly quit, which saves.
class EmberlaneApp {
public:
    explicit EmberlaneApp(AppOptions options) : options_(std::move(options)) {}

    // The process exit code.
    int Run();

private:
    // nullopt after printing why when the script cannot be read or a line is bad.
    std::optional<std::vector<Zorvik::Platform::PointerScriptAction>> ReadPointerScript() const;
    void SetUpEngine(Zorvik::Platform::Engine& engine, const std::filesystem::path& dataDir) const;
    bool SaveScreenshot(Zorvik::Platform::Engine& engine, int width, int height) const;
    bool DumpScene(Zorvik::Platform::Engine& engine) const;

    AppOptions options_;
};

}  // namespace Emberlane
