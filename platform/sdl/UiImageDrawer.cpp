/*
 * Draws a UI image by one of several routes: a copy from a baked texture, a plain filled
 * rectangle, a textured copy cut to the shown part, or a triangle fan for radial fills. Draw()
 * offers sprites without a radial fill to DrawBaked() first and goes on to the other routes when
 * that returns false. Flush() on the baked textures comes before any of those other routes draws.
 */
#include "platform/sdl/UiImageDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/TextureDraw.h"

namespace Zorvik::Platform {
namespace {

// The side of the texture (in its pixels) for one edge of the shown part:
// a full edge takes the border with it so the picture's soft edge shows.
struct Span {
    // The src values are texels counted from the texture's outer edge, border included; the dst
    // values are screen pixels.
    float srcFrom, srcTo, dstFrom, dstTo;
};

// Example: content 100, pad 2, 2 pixels per texel, u from 0 to 0.5 shown at 10 to 110. The source
// starts as 2 to 52; the full left edge then moves to 0 and its target to 6, while the cut right
// edge stays at 52 and 110, so no border appears along a cut.
Span EdgeSpan(float u0, float u1, float dst0, float dst1, int content, int pad, float pixelsPerTexel) {
    Span s{static_cast<float>(pad) + u0 * static_cast<float>(content), static_cast<float>(pad) + u1 * static_cast<float>(content),
           dst0, dst1};
    const float border = static_cast<float>(pad);
    if (u0 <= 0) {
        s.srcFrom -= border;
        s.dstFrom -= border * pixelsPerTexel;
    }
    if (u1 >= 1) {
        s.srcTo += border;
        s.dstTo += border * pixelsPerTexel;
    }
    return s;
}

}  // namespace

void UiImageDrawer::Draw(const UiDrawItem& item) {
    const Image& image = *item.image;
    const Image::Geometry& g = item.geometry;
    if (g.rect.width <= 0 || g.rect.height <= 0) return;
    // The item's rotation counts the opposite way to ScreenTurn's clockwise degrees, hence the
    // minus.
    const ScreenTurn turn{-item.rotation, item.pivot};
    const auto& sprite = image.GetSprite();
    const bool baked = sprite && !g.radial && DrawBaked(item, Multiply(item.color, sprite->Source().color), turn);
    if (baked) return;
    if (baked_) baked_->Flush();
    if (!sprite) {  // a plain rectangle of its colour
        if (g.radial)
            DrawRadial(nullptr, g, item.color, turn);
        else
            FillRect(renderer_, SDL_FRect{g.visible.x, g.visible.y, g.visible.width, g.visible.height}, item.color, turn);
        return;
    }
    const Color color = Multiply(item.color, sprite->Source().color);
    const CachedTexture* texture = textures_.For(*sprite, g.rect.Size());
    if (!texture || color.a <= 0) return;

    if (g.radial) {
        DrawRadial(texture, g, color, turn);
        return;
    }
    if (g.visible.width <= 0 || g.visible.height <= 0) return;
    const int cw = texture->ContentWidth(), ch = texture->ContentHeight();
    // The scale comes from the full rectangle, not the visible part, so a partial fill cuts the
    // picture without stretching it.
    const Span x = EdgeSpan(g.uv.x, g.uv.x + g.uv.width, g.visible.x, g.visible.x + g.visible.width, cw, texture->pad,
                            g.rect.width / static_cast<float>(cw));
    const Span y = EdgeSpan(g.uv.y, g.uv.y + g.uv.height, g.visible.y, g.visible.y + g.visible.height, ch, texture->pad,
                            g.rect.height / static_cast<float>(ch));
    // SDL takes whole texels for the source, so a thin fill can round to nothing: 0.003 of 100
    // texels without a border spans 0 to 0.3, which becomes 0 to 0, and the next check drops it.
    const int sx0 = static_cast<int>(std::lround(x.srcFrom)), sx1 = static_cast<int>(std::lround(x.srcTo));
    const int sy0 = static_cast<int>(std::lround(y.srcFrom)), sy1 = static_cast<int>(std::lround(y.srcTo));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    const SDL_FRect dst{x.dstFrom, y.dstFrom, x.dstTo - x.dstFrom, y.dstTo - y.dstFrom};
    DrawTexture(renderer_, *texture, &src, dst, color, turn);
}

// Returns true when the item is dealt with, even if nothing had to be drawn, and false when the
// caller must draw it another way.
bool UiImageDrawer::DrawBaked(const UiDrawItem& item, Color color, const ScreenTurn& turn) {
    if (!baked_) return false;
    if (color.a <= 0) return true;
    const Image::Geometry& g = item.geometry;
    const bool whole = g.uv.x <= 0 && g.uv.y <= 0 && g.uv.x + g.uv.width >= 1 && g.uv.y + g.uv.height >= 1;
    // A part is cut from an upright picture, so a partial fill that is also turned goes to the
    // unbaked route.
    if (!whole && turn.Any()) return false;
    // Baked pictures have whole pixel sizes: widths of 99.6 and 100.2 both ask for 100.
    const int w = static_cast<int>(std::lround(g.rect.width)), h = static_cast<int>(std::lround(g.rect.height));
    const BakedTextures::Look look{w, h, PackArgb(color), turn.degrees};
    const BakedTextures::Baked* baked = baked_->For(item.image, *item.image->GetSprite(), look);
    if (!baked) return false;
    // The look already holds the angle, so only the position is left to turn: the rectangle's
    // centre moves about the pivot.
    const Vec2 centre = turn.Apply(g.rect.Center());
    if (whole) {
        baked_->Draw(*baked, centre);
        return true;
    }
    // A linear fill: the shown part of the upright picture.
    if (g.visible.width <= 0 || g.visible.height <= 0) return true;
    // Only the source side is used here, so the targets are zero; the scale is 1 because the
    // content is already at its screen size.
    const Span x = EdgeSpan(g.uv.x, g.uv.x + g.uv.width, 0, 0, w, baked->pad, 1);
    const Span y = EdgeSpan(g.uv.y, g.uv.y + g.uv.height, 0, 0, h, baked->pad, 1);
    const int sx0 = static_cast<int>(std::lround(x.srcFrom)), sx1 = static_cast<int>(std::lround(x.srcTo));
    const int sy0 = static_cast<int>(std::lround(y.srcFrom)), sy1 = static_cast<int>(std::lround(y.srcTo));
    if (sx1 <= sx0 || sy1 <= sy0) return true;
    const SDL_Rect part{sx0, sy0, sx1 - sx0, sy1 - sy0};
    // The centre passed is still that of the full rectangle, not of the part.
    baked_->Draw(*baked, centre, &part);
    return true;
}

// Builds a fan of triangles around the rectangle's centre, with outer points on its edges. The
// sweep may be negative and is held to one full turn, so slices don't overlap and blend twice.
void UiImageDrawer::DrawRadial(const CachedTexture* texture, const Image::Geometry& g, Color color, const ScreenTurn& turn) {
    if (color.a <= 0) return;
    const float sweep = std::clamp(g.sweepDegrees, -360.f, 360.f);
    if (std::abs(sweep) < 0.01f) return;
    const Vec2 centre = g.rect.Center();
    const float hw = g.rect.width * 0.5f, hh = g.rect.height * 0.5f;

    // Angles along the sweep: its ends, every few degrees, and the corners,
    // so the slice follows the rectangle's edges exactly.
    std::vector<float> steps{0.f, 1.f};
    // Steps are at most 6 degrees apart: a sweep of 90 gives n = 15.
    const int n = static_cast<int>(std::ceil(std::abs(sweep) / 6.f));
    for (int i = 1; i < n; ++i) steps.push_back(static_cast<float>(i) / static_cast<float>(n));
    const float cornerAngle = std::atan2(hh, hw) / kDegToRad;
    for (float corner : {cornerAngle, 180.f - cornerAngle, 180.f + cornerAngle, 360.f - cornerAngle})
        for (float k = -720.f; k <= 720.f; k += 360.f) {
            // The place of a corner as a fraction of the sweep; the whole turns in k find it for
            // starts below 0 or past 360. For a square, start -90 and sweep 90, the corner at 315
            // with k = -360 gives t = 0.5.
            const float t = (corner + k - g.startDegrees) / sweep;
            if (t > 0 && t < 1) steps.push_back(t);
        }
    // The fan joins neighbouring points, so the corners must be sorted in among the even steps.
    std::sort(steps.begin(), steps.end());

    // Without a texture only the positions count.
    const float tw = texture ? static_cast<float>(texture->width) : 1.f, th = texture ? static_cast<float>(texture->height) : 1.f;
    const float cw = texture ? static_cast<float>(texture->ContentWidth()) : 1.f;
    const float ch = texture ? static_cast<float>(texture->ContentHeight()) : 1.f;
    const float pad = texture ? static_cast<float>(texture->pad) : 0.f;
    const SDL_Color c = ToSdl(color);
    auto vertex = [&](Vec2 p) {
        // Texture coordinates come from the point before the turn, so the picture turns along with
        // the slice.
        const float u = (pad + (p.x - g.rect.x) / g.rect.width * cw) / tw;
        const float v = (pad + (p.y - g.rect.y) / g.rect.height * ch) / th;
        const Vec2 q = turn.Apply(p);
        return SDL_Vertex{SDL_FPoint{q.x, q.y}, c, SDL_FPoint{u, v}};
    };
    std::vector<SDL_Vertex> vertices{vertex(centre)};
    for (float t : steps) {
        const float a = (g.startDegrees + sweep * t) * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // Distance from the centre to the nearer of the side and the top or bottom edge. For 200
        // by 100 it is 100 at 0 degrees and 50 at 90; the 1e9 stands in where a direction runs
        // parallel to an edge and the division would blow up.
        const float reach = std::min(std::abs(dir.x) > 1e-6f ? hw / std::abs(dir.x) : 1e9f,
                                     std::abs(dir.y) > 1e-6f ? hh / std::abs(dir.y) : 1e9f);
        vertices.push_back(vertex(centre + dir * reach));
    }
    std::vector<int> indices;
    // Vertex 0 is the centre, shared by each triangle: four vertices give 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    if (texture)
        SetModulation(texture->texture, Color::White());
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace Zorvik::Platform
