#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlRenderer.h"

namespace Zorvik::Platform {

class Engine;

// A resizable desktop window showing the game's portrait view letterboxed
// (bars outside the 9:16 area), with a hardware renderer when there is one
// (SDL's software renderer where OpenGL is only a software rasteriser).
// Needs an SdlContext opened for a display.
class SdlWindow {
public:
    struct Options {
        std::string title = "Emberlane";
        int width = 540;
        int height = 960;
    };

    // nullptr, with `error` saying why, when the window cannot be made.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Measured again after every resize (UpdateLetterbox).
    const Letterbox& View() const { return letterbox_; }
    // Re-reads the window and drawable sizes; true when the view changed.
    bool UpdateLetterbox();
    std::uint32_t Id() const;

    // Draws the engine's frame and shows it.
    void DrawAndPresent(Engine& engine);
    SdlRenderer& Renderer() { return *renderer_; }

private:
    struct Parts;
    explicit SdlWindow(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
    std::unique_ptr<SdlRenderer> renderer_;
    Letterbox letterbox_;
};

}  // namespace Zorvik::Platform
