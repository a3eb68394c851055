/*
 * Draws the sprites in registry order by turning each world quad into the rectangle, angle and
 * flips that SDL takes. Quads that are invisible, tiny or off screen are dropped first. The
 * outline, if any, goes down before the sprite itself, and both prefer a baked texture when a
 * BakedTextures is present, falling back to a cached texture drawn directly.
 */
#include "platform/sdl/SpriteDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/2d/Camera2D.h"
#include "platform/2d/RendererRegistry.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/Engine.h"
#include "platform/sdl/TextureDraw.h"

namespace Zorvik::Platform {
namespace {

constexpr Color kOutline{1.f, 0.96f, 0.72f, 1.f};

}  // namespace

int SpriteDrawer::Draw(Engine& engine, const Camera2D& camera, Vec2 screenSize) {
    const Affine2D toScreen = camera.WorldToScreenMatrix();
    int drawn = 0;
    for (SpriteRenderer* r : engine.Service<RendererRegistry>().DrawOrder()) {
        const std::shared_ptr<Sprite>& sprite = r->GetSprite();
        if (!sprite) continue;
        const Color color = Multiply(r->Color(), sprite->Source().color);
        if (color.a <= 0) continue;

        const auto world = r->WorldCorners();
        std::array<Vec2, 4> s;
        for (std::size_t i = 0; i < 4; ++i) s[i] = toScreen.Apply(world[i]);
        // Corners 1 and 3 are the neighbours of corner 0 and corner 2 is opposite it, so these two
        // edges give the size and the diagonal gives the centre.
        const Vec2 ex = s[1] - s[0], ey = s[3] - s[0];
        const float w = ex.Length(), h = ey.Length();
        if (w < 0.01f || h < 0.01f) continue;
        float minX = s[0].x, maxX = s[0].x, minY = s[0].y, maxY = s[0].y;
        for (const Vec2& p : s) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // The test uses the box around the turned quad, so a sprite near a screen corner may pass
        // without showing; none that shows is dropped.
        if (maxX < 0 || maxY < 0 || minX > screenSize.x || minY > screenSize.y) continue;

        // SDL draws an upright rectangle turned about its centre: recover the
        // turn from the quad's x edge, and a mirrored quad as a vertical flip.
        const float degrees = std::atan2(ex.y, ex.x) / kDegToRad;
        // Screen y runs down, so an ordinary quad has ex = (w, 0) and ey = (0, -h) and a negative
        // cross product; a positive one means mirrored.
        const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
        const auto uv = r->TextureCorners();
        const bool flipX = uv[0].x > uv[1].x;
        // A mirrored quad and a flipped texture cancel out: when both hold, no vertical flip is
        // left.
        const bool flipY = (uv[3].y > uv[0].y) != mirrored;
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // Rounding noise in the angle is snapped to zero, so upright sprites are drawn with no
        // turn.
        const float turn = std::abs(degrees) < 0.01f ? 0.f : degrees;
        const Vec2 centre = (s[0] + s[2]) * 0.5f;
        const SDL_FRect content{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};

        const float outline = r->GetMaterialFloat("_activeOutline");
        BakedTextures::Look look{static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), 0, turn, flipX, flipY};
        if (outline > 0) {
            // The outline's offset grows with the shorter side but stays at 1.5 pixels or more:
            // 100 x 80 gives 2.8, while 40 x 40 would give 1.4 and gets 1.5.
            const float d = std::max(1.5f, 0.035f * std::min(w, h));
            Color c = kOutline;
            c.a = color.a * std::min(outline, 1.f);
            BakedTextures::Look shapeLook = look;
            shapeLook.argb = PackArgb(c);
            shapeLook.silhouette = true;
            const BakedTextures::Baked* baked = baked_ ? baked_->For(r, *sprite, shapeLook) : nullptr;
            const CachedTexture* shape = baked ? nullptr : textures_.For(*sprite, {w, h}, true);
            // Eight tinted silhouettes, 45 degrees apart, are drawn around the centre; the sprite
            // drawn afterwards covers their middle and leaves a rim. Without a baked or cached
            // silhouette the loop does not run.
            for (int i = 0; i < 8 && (baked || shape); ++i) {
                const float a = static_cast<float>(i) * kPi / 4.f;
                const Vec2 shift{std::cos(a) * d, std::sin(a) * d};
                if (baked) {
                    baked_->Draw(*baked, centre + shift);
                    continue;
                }
                // Baked draws from earlier sprites are flushed before a direct draw, so the draw
                // order holds.
                if (baked_) baked_->Flush();
                SDL_FRect shifted = content;
                shifted.x += shift.x;
                shifted.y += shift.y;
                DrawContent(renderer_, *shape, shifted, c, turn, static_cast<SDL_RendererFlip>(flip));
            }
        }
        look.argb = PackArgb(color);
        // A sprite with neither a baked nor a cached texture is not counted, even if its outline
        // was drawn.
        if (const BakedTextures::Baked* baked = baked_ ? baked_->For(r, *sprite, look) : nullptr) {
            baked_->Draw(*baked, centre);
            ++drawn;
        } else if (const CachedTexture* texture = textures_.For(*sprite, {w, h})) {
            if (baked_) baked_->Flush();
            DrawContent(renderer_, *texture, content, color, turn, static_cast<SDL_RendererFlip>(flip));
            ++drawn;
        }
    }
    return drawn;
}

}  // namespace Zorvik::Platform
