/*
 * Caches textures of sprites already scaled, mirrored, tinted and turned, so that drawing is a
 * plain copy at the same size. For looks up a texture by sprite and look, and lets Make bake a
 * missing one only if the drawer's look is holding still. Draw queues the visible part of a baked
 * texture together with its opaque area. EndFrame advances the counter that stamps each use and
 * from time to time drops what has gone unused. The cache owns the textures, so a returned Baked
 * must not be kept after its entry is dropped.
 */
#include "platform/sdl/BakedTextures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/sdl/ImageResample.h"

namespace Zorvik::Platform {
namespace {

// Product of two 0 to 255 channels, rounded: 255 leaves the other unchanged, and 128 by 128 gives
// 16511 / 255 = 64.
std::uint8_t Scale(std::uint32_t v, std::uint32_t by) { return static_cast<std::uint8_t>((v * by + 127) / 255); }

void Tint(PixelImage& image, std::uint32_t argb) {
    if (argb == 0xFFFFFFFFu) return;
    const std::uint32_t ta = argb >> 24, tr = (argb >> 16) & 0xFF, tg = (argb >> 8) & 0xFF, tb = argb & 0xFF;
    for (auto& p : image.pixels)
        p = PackArgb(Scale(p >> 24, ta), Scale((p >> 16) & 0xFF, tr), Scale((p >> 8) & 0xFF, tg), Scale(p & 0xFF, tb));
}

void Mirror(PixelImage& image, bool x, bool y) {
    const auto w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
    if (x)
        for (std::size_t row = 0; row < h; ++row) std::reverse(image.pixels.begin() + static_cast<long>(row * w),
                                                                image.pixels.begin() + static_cast<long>((row + 1) * w));
    // Rows are swapped from both ends inwards; with 5 rows, 0 and 4 then 1 and 3 change places and
    // the middle one stays.
    if (y)
        for (std::size_t row = 0; row < h / 2; ++row)
            std::swap_ranges(image.pixels.begin() + static_cast<long>(row * w), image.pixels.begin() + static_cast<long>((row + 1) * w),
                             image.pixels.begin() + static_cast<long>((h - 1 - row) * w));
}

// A large rectangle of fully opaque pixels: the opaque run through the middle
// row grown up and down, or the middle column's grown sideways, the larger.
SDL_Rect OpaqueCore(const PixelImage& image) {
    auto opaque = [&](int x, int y) { return (image.At(x, y) >> 24) == 255; };
    const int cx = image.width / 2, cy = image.height / 2;
    // Growth starts at the centre, so a picture that is not opaque there yields an empty rectangle
    // even if it is opaque elsewhere.
    if (!opaque(cx, cy)) return {};
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (opaque(x0 - 1, cy)) --x0;
    while (opaque(x1 + 1, cy)) ++x1;
    while (opaque(cx, y0 - 1)) --y0;
    while (opaque(cx, y1 + 1)) ++y1;
    auto rowOpaque = [&](int y, int from, int to) {
        for (int x = from; x <= to; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    auto columnOpaque = [&](int x, int from, int to) {
        for (int y = from; y <= to; ++y)
            if (!opaque(x, y)) return false;
        return true;
    };
    // A row is added only if it is opaque over the whole run, which keeps the result a full
    // rectangle.
    int top = cy, bottom = cy;
    while (top > 0 && rowOpaque(top - 1, x0, x1)) --top;
    while (bottom + 1 < image.height && rowOpaque(bottom + 1, x0, x1)) ++bottom;
    int left = cx, right = cx;
    while (left > 0 && columnOpaque(left - 1, y0, y1)) --left;
    while (right + 1 < image.width && columnOpaque(right + 1, y0, y1)) ++right;
    // Both ends are inclusive, hence the + 1: a run from 3 to 7 is 5 wide.
    const SDL_Rect wide{x0, top, x1 - x0 + 1, bottom - top + 1}, tall{left, y0, right - left + 1, y1 - y0 + 1};
    return wide.w * wide.h >= tall.w * tall.h ? wide : tall;
}

// The product is taken before the exclusive or, so the order in which values are mixed matters.
std::size_t Mix(std::size_t h, std::size_t v) { return h * 1000003u ^ v; }

}  // namespace

std::size_t BakedTextures::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.sprite);
    // The flags share one number, a bit each: flipX with silhouette gives 1 + 4 = 5.
    for (std::size_t v : {static_cast<std::size_t>(k.look.width), static_cast<std::size_t>(k.look.height),
                          static_cast<std::size_t>(k.look.argb), static_cast<std::size_t>(std::bit_cast<std::uint32_t>(k.look.degrees)),
                          static_cast<std::size_t>(k.look.flipX + 2 * k.look.flipY + 4 * k.look.silhouette)})
        h = Mix(h, v);
    return h;
}

std::size_t BakedTextures::DrawerHash::operator()(const DrawerKey& k) const {
    return Mix(std::hash<const void*>{}(k.drawer), k.silhouette ? 1 : 0);
}

const BakedTextures::Baked* BakedTextures::For(const void* drawer, const Sprite& sprite, const Look& look) {
    if (look.width <= 0 || look.height <= 0 || static_cast<long>(look.width) * look.height > kMaxPixels) return nullptr;
    const Key key{&sprite, look};
    // Tracked apart for silhouette and normal looks, so a drawer that shows both does not seem to
    // change its look at each call.
    auto [seen, first] = seen_.try_emplace(DrawerKey{drawer, look.silhouette}, Seen{key, frame_});
    // A drawer's first look is baked at once, a changed one only when asked for twice running.
    // With widths 100, 101, 102, 102, the uncached 101 and the first 102 return null, and the
    // second 102 is baked. This avoids a new texture for each step of an animation.
    const bool held = first || seen->second.key == key;
    seen->second = {key, frame_};

    auto it = entries_.find(key);
    // The key holds only the sprite's address, so an entry whose source or pixel size no longer
    // matches is stale and must go.
    if (it != entries_.end() && !(it->second.source == sprite.Source() && it->second.pixelSize == sprite.PixelSize())) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.baked;
    }
    return held ? Make(key, sprite) : nullptr;
}

const BakedTextures::Baked* BakedTextures::Make(const Key& key, const Sprite& sprite) {
    const Look& look = key.look;
    int pad = 0;
    std::optional<PixelImage> image = sprites_.Picture(sprite, look.width, look.height, pad);
    if (!image || image->Empty()) return nullptr;
    // Colour bits become white and alpha stays, 0x80123456 turning into 0x80FFFFFF, so the tint
    // below gives one flat colour.
    if (look.silhouette)
        for (auto& p : image->pixels) p |= 0x00FFFFFFu;
    // Mirroring must come before turning; done afterwards, it would reverse the direction of the
    // turn.
    Mirror(*image, look.flipX, look.flipY);
    Tint(*image, look.argb);
    if (look.degrees != 0) {
        *image = Turn(*image, look.degrees);
        pad = 0;
    }
    TexturePtr texture = MakeTexture(renderer_, *image);
    // The entry is created only after this check, so a failed bake leaves nothing in the cache and
    // a later request can try again.
    if (!texture) return nullptr;
    Entry& e = entries_[key];
    e.source = sprite.Source();
    e.pixelSize = sprite.PixelSize();
    e.baked = {texture.get(), image->width, image->height, pad, OpaqueCore(*image), VisibleBounds(*image)};
    e.owner = std::move(texture);
    e.lastUsed = frame_;
    return &e.baked;
}

void BakedTextures::Draw(const Baked& baked, Vec2 centre, const SDL_Rect* part) {
    const SDL_Rect whole = part ? *part : SDL_Rect{0, 0, baked.width, baked.height};
    SDL_Rect src;
    // Transparent borders are cut off, and a part wholly outside the visible area queues nothing.
    if (!SDL_IntersectRect(&whole, &baked.visible, &src)) return;
    // The corner of the whole texture is rounded before the part's offset is added, so parts drawn
    // separately line up. Centre 50 with width 21 gives 39.5, rounded to 40, and a part at 3 lands
    // on 43.
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - static_cast<float>(baked.width) * 0.5f)) + src.x,
                       static_cast<int>(std::lround(centre.y - static_cast<float>(baked.height) * 0.5f)) + src.y, src.w, src.h};
    queue_.Add(baked.texture, src, dst, baked.opaque);
}

void BakedTextures::EndFrame() {
    ++frame_;
    // Sweeping every 60 frames means an entry can outlast its keep time by up to 59 frames.
    if (frame_ % 60 != 0) return;
    std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    // A drawer forgotten here counts as new, so its next look is baked at once.
    std::erase_if(seen_, [this](const auto& kv) { return frame_ - kv.second.frame > kKeepFrames; });
}

}  // namespace Zorvik::Platform
