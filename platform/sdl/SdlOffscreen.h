#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace Zorvik::Platform {

class Engine;

// The renderer on SDL's software renderer over a surface of its own: frames
// without a window or display, for screenshots, tests and benchmarks. Needs
// an open SdlContext (headless is fine).
class SdlOffscreen {
public:
    // nullptr, with `error` saying why, when the surface or renderer cannot be made.
    static std::unique_ptr<SdlOffscreen> Create(int width, int height, std::string& error, FontFiles fonts = {});
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    int Width() const;
    int Height() const;

    // Draws the engine's current frame over the whole surface.
    void Draw(Engine& engine);
    // The last drawn frame.
    PixelImage Pixels() const;
    // The last drawn frame as a PNG; false (logged) when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file) const;
    SdlRenderer& Renderer() { return *renderer_; }

private:
    struct Target;
    SdlOffscreen(std::unique_ptr<Target> target, FontFiles fonts);

    std::unique_ptr<Target> target_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace Zorvik::Platform
