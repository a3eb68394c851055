/*
 * Opens the desktop window, picks a renderer for it and presents frames inside the letterboxed
 * view. Open creates the window, then the renderer, then the SdlRenderer, and measures the
 * letterbox before returning. DrawAndPresent uses the last measured view, so UpdateLetterbox has
 * to run after a resize and before the next frame.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL_opengl.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {
namespace {

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "?";
}

// GL_RENDERER of an OpenGL renderer (its context is current once it is
// made); empty for any other renderer.
std::string GlRendererString(SDL_Renderer* renderer) {
    // rfind with position 0 is a prefix test: it accepts "opengl" and "opengles2" but not
    // "direct3d".
    if (RendererName(renderer).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // The function is looked up at run time, so the program need not link against an OpenGL
    // library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The accelerated renderer unless it draws through a software rasteriser,
// then SDL's software renderer, presenting straight to the window (SDL would
// otherwise show the window's pixels through that rasteriser); the one
// SDL_RENDER_DRIVER names when it is set. Logs the choice.
RendererPtr MakeRenderer(SDL_Window* window) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The accelerated renderer has to be made first, because the OpenGL renderer string can only
    // be read from a live context.
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    const std::string gl = renderer ? GlRendererString(renderer.get()) : "";
    const RendererChoice choice = ChooseRenderer(gl, hint ? hint : "");
    if (renderer && choice == RendererChoice::Software) {
        // SDL allows a window one renderer at a time, so the old one must go before the next is
        // created.
        renderer.reset();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        // If the software renderer fails, the accelerated one that worked a moment ago is made
        // again. The attempt after this block mainly serves the case where no accelerated renderer
        // could be made at all.
        if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    }
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return nullptr;
    std::string why;
    if (choice == RendererChoice::Hinted)
        why = std::string(" (SDL_RENDER_DRIVER=") + hint + ")";
    else if (choice == RendererChoice::Software)
        why = " (OpenGL here is " + gl + ", a software rasteriser)";
    else if (!gl.empty())
        why = " (" + gl + ")";
    Log::Info("Window renderer: " + RendererName(renderer.get()) + why);
    return renderer;
}

}  // namespace

// The window is declared first so that it is destroyed last.
struct SdlWindow::Parts {
    WindowPtr window;
    RendererPtr renderer;
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    auto parts = std::make_unique<Parts>();
    // Sizes below 90 x 160, the smallest 9:16 window allowed here, are raised for each side
    // separately: a request for 50 x 300 opens at 90 x 300.
    parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(options.width, 90), std::max(options.height, 160),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!parts->window) {
        error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(parts->window.get(), 90, 160);
    parts->renderer = MakeRenderer(parts->window.get());
    if (!parts->renderer) {
        error = std::string("renderer: ") + SDL_GetError();
        return nullptr;
    }
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts)));
    // The constructor leaves the letterbox at its default, so it is measured here before a caller
    // can read View.
    window->UpdateLetterbox();
    return window;
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts)
    : parts_(std::move(parts)), renderer_(std::make_unique<SdlRenderer>(parts_->renderer.get())) {}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // textures before their renderer, the renderer before its window
}

bool SdlWindow::UpdateLetterbox() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(parts_->window.get(), &w, &h);
    // On high-DPI displays the output can have more pixels than the window has units, such as 1080
    // x 1920 for a 540 x 960 window. If the output size cannot be read, the two are taken as
    // equal.
    if (SDL_GetRendererOutputSize(parts_->renderer.get(), &dw, &dh) != 0) {
        dw = w;
        dh = h;
    }
    const Letterbox next(w, h, dw, dh);
    // Only the view is compared, but the letterbox is replaced either way, so a change in the
    // window size alone is still stored.
    const bool changed = !(next.View() == letterbox_.View());
    letterbox_ = next;
    return changed;
}

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(parts_->window.get()); }

void SdlWindow::DrawAndPresent(Engine& engine) {
    renderer_->Draw(engine, letterbox_.View());
    SDL_RenderPresent(parts_->renderer.get());
}

}  // namespace Zorvik::Platform
