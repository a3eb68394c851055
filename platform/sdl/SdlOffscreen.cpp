/*
 * Draws engine frames into a memory surface through SDL's software renderer and reads them back as
 * pixels or a PNG. Create builds the surface, then the renderer over it, and hands both to the
 * constructor, which puts an SdlRenderer on top; teardown runs the other way.
 */
#include "platform/sdl/SdlOffscreen.h"

#include "platform/base/Log.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {

// Members are destroyed in reverse order, so the renderer goes before the surface it draws into.
// Keep the surface first.
struct SdlOffscreen::Target {
    SurfacePtr surface;
    RendererPtr renderer;
};

std::unique_ptr<SdlOffscreen> SdlOffscreen::Create(int width, int height, std::string& error, FontFiles fonts) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size must be positive";
        return nullptr;
    }
    auto target = std::make_unique<Target>();
    target->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target->surface) {
        error = std::string("offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    target->renderer.reset(SDL_CreateSoftwareRenderer(target->surface.get()));
    if (!target->renderer) {
        error = std::string("software renderer: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlOffscreen>(new SdlOffscreen(std::move(target), std::move(fonts)));
}

SdlOffscreen::SdlOffscreen(std::unique_ptr<Target> target, FontFiles fonts)
    : target_(std::move(target)), renderer_(std::make_unique<SdlRenderer>(target_->renderer.get(), std::move(fonts))) {}

SdlOffscreen::~SdlOffscreen() {
    renderer_.reset();  // its textures belong to the software renderer
}

int SdlOffscreen::Width() const { return target_->surface->w; }
int SdlOffscreen::Height() const { return target_->surface->h; }

void SdlOffscreen::Draw(Engine& engine) {
    renderer_->Draw(engine, {0, 0, Width(), Height()});
    // SDL may queue draw commands; flushing carries them out, so that Pixels, which reads the
    // surface directly, sees the finished frame.
    SDL_RenderFlush(target_->renderer.get());
}

PixelImage SdlOffscreen::Pixels() const { return ToPixelImage(target_->surface.get()); }

bool SdlOffscreen::SaveScreenshot(const std::filesystem::path& file) const { return PngFile::Save(Pixels(), file); }

}  // namespace Zorvik::Platform
