#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/sdl/FontFiles.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Renderer;

namespace Zorvik::Platform {

class Engine;

// Draws one frame of an engine into an SDL renderer (a window's or a
// software renderer over a surface), inside `view` (the letterboxed area;
// the rest of the target is cleared to black):
//   1. the main camera's background colour (black without a camera);
//   2. every visible sprite renderer in draw order through the main camera;
//   3. the UI: every graphic of UiDrawList, canvases in sorting order.
// Before drawing, the engine is told the view's size when its logical screen
// differs (LogicalScreen). Call between frames, after Engine::Step. Textures
// are made on first use and kept while drawn; image paths are read from the
// AssetLoader's content folder (or the default one).
class SdlRenderer {
public:
    struct Stats {
        int sprites = 0;   // sprite renderers drawn
        int graphics = 0;  // UI graphics drawn
        std::size_t textures = 0;
    };

    // The renderer must outlive this object.
    explicit SdlRenderer(SDL_Renderer* target, FontFiles fonts = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(Engine& engine, PixelRect view);
    const Stats& LastFrame() const { return stats_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Stats stats_;
};

}  // namespace Zorvik::Platform
