/*
 * Composes a frame from bars, background, sprites and UI, using helpers that share one set of
 * fonts and textures. Draw first brings the logical screen and content folder up to date, then
 * paints back to front inside the view's viewport. The EndFrame calls come last, once everything
 * has been drawn.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/2d/Camera2D.h"
#include "platform/2d/CameraRegistry.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/sdl/BakedTextures.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SpriteDrawer.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextDrawer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TextureDraw.h"
#include "platform/sdl/UiImageDrawer.h"

namespace Zorvik::Platform {

// Construction follows the order of the member declarations, not of this list. Later members take
// earlier ones as arguments, and `software` must be set before the two drawers that test it, so
// reordering the fields would hand them uninitialised values.
struct SdlRenderer::Parts {
    Parts(SDL_Renderer* r, FontFiles files)
        : target(r),
          fonts(std::move(files)),
          cache(r),
          sprites(cache, fonts),
          baked(r, sprites),
          software(IsSoftware(r)),
          spriteDrawer(r, sprites, software ? &baked : nullptr),
          images(r, sprites, software ? &baked : nullptr),
          texts(r, fonts, cache, sprites) {}

    // Only a software renderer pays per pixel for tints, scaling and turns.
    static bool IsSoftware(SDL_Renderer* r) {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    SDL_Renderer* target;
    FontLibrary fonts;
    TextureCache cache;
    SpriteTextures sprites;
    BakedTextures baked;
    bool software;
    SpriteDrawer spriteDrawer;
    UiImageDrawer images;
    TextDrawer texts;
};

SdlRenderer::SdlRenderer(SDL_Renderer* target, FontFiles fonts) : parts_(std::make_unique<Parts>(target, std::move(fonts))) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(Engine& engine, PixelRect view) {
    Parts& p = *parts_;
    SDL_Renderer* r = p.target;
    // Cleared before the early return, so an empty view reports zeros rather than the previous
    // frame's counts.
    stats_ = {};
    if (view.width <= 0 || view.height <= 0) return;
    if (!LogicalScreen::Matches(engine, view.width, view.height)) LogicalScreen::Apply(engine, view.width, view.height);
    auto* loader = engine.FindService<AssetLoader>();
    p.sprites.SetContentDirectory(loader ? loader->ContentDirectory() : AssetLoader::DefaultContentDirectory());

    SDL_RenderSetViewport(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    int outputWidth = 0, outputHeight = 0;
    // An output whose size cannot be read is treated as having bars, so it is cleared as well. A
    // 540 wide view at x = 230 in a 1000 wide output leaves 230 pixels on either side.
    const bool bars = SDL_GetRendererOutputSize(r, &outputWidth, &outputHeight) != 0 || view.x > 0 || view.y > 0 ||
                      view.x + view.width < outputWidth || view.y + view.height < outputHeight;
    if (bars) {  // the view's own fill covers the rest
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    // From here on coordinates are relative to the view's corner and drawing is clipped to it, so
    // the drawers need not know about the bars.
    SDL_RenderSetViewport(r, &viewport);

    Camera2D* camera = engine.Service<CameraRegistry>().Main();
    const SDL_Color bg = ToSdl(camera ? camera->BackgroundColor() : Color::Black());
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r, nullptr);

    const Vec2 screen{static_cast<float>(view.width), static_cast<float>(view.height)};
    if (camera) stats_.sprites = p.spriteDrawer.Draw(engine, *camera, screen);

    for (const UiDrawItem& item : engine.Service<UiDrawList>().Collect()) {
        if (item.text) {
            // Baked draws are flushed before text is drawn by another path, which keeps the UI
            // items in list order.
            p.baked.Flush();
            p.texts.Draw(item);
        }
        else if (item.image)
            p.images.Draw(item);
        else
            continue;
        ++stats_.graphics;
    }

    // Flushed while the view's viewport is still set; after the reset below, the same coordinates
    // would count from the target's corner.
    p.baked.Flush();
    SDL_RenderSetViewport(r, nullptr);
    p.cache.EndFrame();
    p.baked.EndFrame();
    p.texts.EndFrame();
    stats_.textures = p.cache.Size();
}

}  // namespace Zorvik::Platform
