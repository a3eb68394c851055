/*
 * Draws textures and plain rectangles through SDL's renderer, tinted and, when asked, turned about
 * a screen point. Upright, unflipped work takes SDL's plain copy and fill calls; anything turned
 * or mirrored becomes a quad of two triangles whose corners pass through ScreenTurn::Apply.
 * DrawContent widens its target by the texture's border and hands over to DrawTexture. Texture
 * modulation and the draw blend mode persist in SDL between calls, so each drawing path sets what
 * it needs just before drawing.
 */
#include "platform/sdl/TextureDraw.h"

#include <cmath>
#include <utility>

namespace Zorvik::Platform {
namespace {

// Rounds to the nearest step, so 0.5 (127.5) gives 128; clamping first keeps values above 1 from
// wrapping in the Uint8.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

Vec2 ScreenTurn::Apply(Vec2 p) const {
    if (!Any()) return p;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    const Vec2 d = p - pivot;
    // With y pointing down, a positive angle turns clockwise: at 90 degrees a point 1 to the right
    // of the pivot lands 1 below it.
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void SetModulation(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

void DrawTexture(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_Rect* src, const SDL_FRect& dst,
                 Color color, const ScreenTurn& turn, SDL_RendererFlip flip) {
    if (!texture.texture || dst.w <= 0 || dst.h <= 0 || color.a <= 0) return;
    if (!turn.Any() && flip == SDL_FLIP_NONE) {
        SetModulation(texture.texture, color);
        SDL_RenderCopyF(renderer, texture.texture, src, &dst);
        return;
    }
    // A turned or mirrored copy as two triangles: the software renderer
    // would otherwise turn a copy of the whole texture on every draw.
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    float u0 = src ? static_cast<float>(src->x) / tw : 0.f, v0 = src ? static_cast<float>(src->y) / th : 0.f;
    float u1 = src ? static_cast<float>(src->x + src->w) / tw : 1.f, v1 = src ? static_cast<float>(src->y + src->h) / th : 1.f;
    // Swapping texture coordinates while the corners stay put mirrors the picture along its own
    // axes, before the turn.
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const SDL_Color c = ToSdl(color);
    auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 p = turn.Apply({x, y});
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
    };
    const SDL_Vertex quad[4] = {vertex(dst.x, dst.y, u0, v0), vertex(dst.x + dst.w, dst.y, u1, v0),
                                vertex(dst.x + dst.w, dst.y + dst.h, u1, v1), vertex(dst.x, dst.y + dst.h, u0, v1)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The tint travels in the vertex colours, so modulation left by an earlier copy is reset to
    // white and can't tint a second time.
    SetModulation(texture.texture, Color::White());
    SDL_RenderGeometry(renderer, texture.texture, quad, 4, kIndices, 6);
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color, const ScreenTurn& turn) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    if (!turn.Any()) {
        // The test uses the rounded byte: an alpha of 0.999 becomes 255 and overwrites without
        // blending.
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    auto vertex = [&](float x, float y) {
        const Vec2 p = turn.Apply({x, y});
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}};
    };
    const SDL_Vertex quad[4] = {vertex(rect.x, rect.y), vertex(rect.x + rect.w, rect.y),
                                vertex(rect.x + rect.w, rect.y + rect.h), vertex(rect.x, rect.y + rect.h)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Geometry without a texture takes the renderer's draw blend mode, so it has to be set here.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, quad, 4, kIndices, 6);
}

void DrawContent(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_FRect& content, Color color,
                 float degrees, SDL_RendererFlip flip) {
    const int cw = texture.ContentWidth(), ch = texture.ContentHeight();
    if (cw <= 0 || ch <= 0) return;
    // The border scales with the content: a pad of 2 on content 50 texels wide, shown 100 wide,
    // gives 4 pixels, so dst starts 4 to the left and is 108 wide.
    const float padX = static_cast<float>(texture.pad) * content.w / static_cast<float>(cw);
    const float padY = static_cast<float>(texture.pad) * content.h / static_cast<float>(ch);
    const SDL_FRect dst{content.x - padX, content.y - padY, content.w + 2 * padX, content.h + 2 * padY};
    ScreenTurn turn{degrees, {content.x + content.w * 0.5f, content.y + content.h * 0.5f}};
    DrawTexture(renderer, texture, nullptr, dst, color, turn, flip);
}

}  // namespace Zorvik::Platform
