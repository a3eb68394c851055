#pragma once

#include <SDL.h>

#include <vector>

namespace Zorvik::Platform {

// Pixel-for-pixel texture copies gathered and drawn together, back to front,
// leaving out what a later copy covers with fully opaque pixels: a software
// renderer pays for every pixel it blends, hidden or not. A copy's own opaque
// part is copied without blending (the same pixels, at a fraction of the cost).
class CopyQueue {
public:
    explicit CopyQueue(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Copies `src` (texture pixels) to `dst` (viewport pixels, the same size).
    // `opaque` is the part of `src` whose pixels are all fully opaque (may be empty).
    void Add(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_Rect opaque);
    // Draws what was added and empties the queue.
    void Flush();

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src, dst;
        SDL_Rect opaque;  // viewport pixels; empty when too small to count
    };
    void Draw(const Copy& c, const SDL_Rect& part);
    void DrawPiece(const Copy& c, const SDL_Rect& part, SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
    std::vector<std::pair<std::size_t, SDL_Rect>> covers_;  // copy index, opaque part in viewport pixels
    std::vector<SDL_Rect> pieces_, next_, blended_;
};

}  // namespace Zorvik::Platform
