#include "platform/sdl/SdlWindow.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {

struct SdlWindow::Parts {
    WindowPtr window;
    RendererPtr renderer;
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    auto parts = std::make_unique<Parts>();
    parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(options.width, 90), std::max(options.height, 160),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!parts->window) {
        error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(parts->window.get(), 90, 160);
    parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!parts->renderer) parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!parts->renderer) {
        error = std::string("renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(parts->renderer.get(), &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts)));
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
    if (SDL_GetRendererOutputSize(parts_->renderer.get(), &dw, &dh) != 0) {
        dw = w;
        dh = h;
    }
    const Letterbox next(w, h, dw, dh);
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
