#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/emberlane/AppOptions.h"
#include "platform/input/PointerScript.h"

namespace Zorvik::Platform {
class Engine;
}

namespace Zorvik::Emberlane {

// The program around the game: SDL, the engine with the player's
// preferences, the first scene (build index 0), the frame loop (a window, or
// headless at a fixed step), the optional pointer script, screenshot and
// scene dump, and an orderly quit.
class EmberlaneApp {
public:
    explicit EmberlaneApp(AppOptions options) : options_(std::move(options)) {}

    // The process exit code.
    int Run();

private:
    // nullopt after printing why when the script cannot be read or a line is bad.
    std::optional<std::vector<Platform::PointerScriptAction>> ReadPointerScript() const;
    void SetUpEngine(Platform::Engine& engine) const;
    bool SaveScreenshot(Platform::Engine& engine, int width, int height) const;
    bool DumpScene(Platform::Engine& engine) const;

    AppOptions options_;
};

}  // namespace Zorvik::Emberlane
