// The floor: SDL alone, drawing the same number of frames as the game.
// Headless (the default) on the software renderer the game draws its
// screenshots with; with --window in a 540 x 960 window on the renderer SDL
// picks (SDL_RENDER_DRIVER chooses another), at 60 frames a second.
// Usage: BareSdlFloor [--frames N] [--window]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Sleeps until `frame` sixtieths of a second have passed since `start`.
void WaitForFrame(Uint64 start, long frame) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double due = static_cast<double>(frame) / 60.0;
    const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    if (now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 1;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
        if (std::strcmp(argv[i], "--window") == 0) window = true;
    }
    if (!window) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "BareSdlFloor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* shown = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        shown = SDL_CreateWindow("BareSdlFloor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer = shown ? SDL_CreateRenderer(shown, -1, 0) : nullptr;
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!renderer) {
        std::fprintf(stderr, "BareSdlFloor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    if (window && SDL_GetRendererInfo(renderer, &info) == 0) std::printf("Renderer: %s\n", info.name);
    const SDL_Rect box{100, 200, 340, 120};
    const Uint64 start = SDL_GetPerformanceCounter();
    for (long f = 0; f < frames; ++f) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 0x2B, 0x22, 0x38, 0xFF);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 0xFF, 0xC8, 0x3D, 0xFF);
        SDL_RenderFillRect(renderer, &box);
        SDL_RenderPresent(renderer);
        if (window) WaitForFrame(start, f + 1);
    }
    std::printf("Drew %ld frames\n", frames);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (shown) SDL_DestroyWindow(shown);
    SDL_Quit();
    return 0;
}
