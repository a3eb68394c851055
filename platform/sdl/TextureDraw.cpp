#include "platform/sdl/TextureDraw.h"

#include <cmath>

namespace Zorvik::Platform {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

Vec2 ScreenTurn::Apply(Vec2 p) const {
    if (!Any()) return p;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    const Vec2 d = p - pivot;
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
    SetModulation(texture.texture, color);
    if (!turn.Any() && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture.texture, src, &dst);
        return;
    }
    const SDL_FPoint centre{turn.pivot.x - dst.x, turn.pivot.y - dst.y};
    SDL_RenderCopyExF(renderer, texture.texture, src, &dst, turn.degrees, turn.Any() ? &centre : nullptr, flip);
}

void DrawContent(SDL_Renderer* renderer, const CachedTexture& texture, const SDL_FRect& content, Color color,
                 float degrees, SDL_RendererFlip flip) {
    const int cw = texture.ContentWidth(), ch = texture.ContentHeight();
    if (cw <= 0 || ch <= 0) return;
    const float padX = static_cast<float>(texture.pad) * content.w / static_cast<float>(cw);
    const float padY = static_cast<float>(texture.pad) * content.h / static_cast<float>(ch);
    const SDL_FRect dst{content.x - padX, content.y - padY, content.w + 2 * padX, content.h + 2 * padY};
    ScreenTurn turn{degrees, {content.x + content.w * 0.5f, content.y + content.h * 0.5f}};
    DrawTexture(renderer, texture, nullptr, dst, color, turn, flip);
}

}  // namespace Zorvik::Platform
