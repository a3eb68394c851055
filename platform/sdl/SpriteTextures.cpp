/*
 * Turns a sprite and the box it is drawn over into a cached texture. For rounds the box to a
 * raster size and tries its memo; on a miss Lookup clamps the size, builds a key and asks the
 * shared TextureCache, and Make produces the picture if the cache has none. Source images and
 * glyphs stay in bases_ at their own size, so another raster size is resampled from them without
 * going back to the file or font. The memo holds raw pointers into the cache, which count only for
 * the cache generation they were stored in.
 */
#include "platform/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/assets/ContentPath.h"
#include "platform/sdl/ImageResample.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/ShapeRasterizer.h"

namespace Zorvik::Platform {
namespace {

// Colour is left out, so sources that differ only in colour share a texture. The kind prefix keeps
// an image path and a glyph with the same text apart.
std::string SourceKey(const SpriteSource& s) {
    switch (s.kind) {
        case SpriteSource::Kind::Image:
            return "image|" + s.path;
        case SpriteSource::Kind::Glyph:
            return "glyph|" + s.font + "|" + s.glyph;
        case SpriteSource::Kind::Shape:
            return "shape|" + std::to_string(static_cast<int>(s.shape)) + "|" + std::to_string(s.cornerRadius) + "|" +
                   std::to_string(s.thickness);
    }
    return "?";
}

// The tightest box around the visible pixels.
PixelImage Crop(const PixelImage& image) {
    // The box starts inside out, so the first visible pixel sets all four edges; with none
    // visible, x1 stays -1.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) >> 24) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // Without a visible pixel the box has no positive size, so the picture comes back uncropped.
    if (x1 < x0) return image;
    PixelImage out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.Set(x, y, image.At(x0 + x, y0 + y));
    return out;
}

}  // namespace

int SpriteTextures::Step(float size) {
    // Written as a negation so that NaN ends here too, along with zero and negative sizes.
    if (!(size > 1)) return 1;
    // The small subtraction keeps rounding noise from costing a pixel: 64.0005 gives 64, not 65.
    const int n = std::min(static_cast<int>(std::ceil(size - 1e-3f)), kMaxRasterSize);
    if (n <= 32) return n;
    // The step is an eighth of the largest power of two not above n. For n = 100 that power is 64,
    // the step 8 and the result 104.
    const int step = 1 << (static_cast<int>(std::floor(std::log2(static_cast<float>(n)))) - 3);
    return std::min((n + step - 1) / step * step, kMaxRasterSize);
}

void SpriteTextures::WarnOnce(const std::string& key, const std::string& text) {
    if (warned_.insert(key).second) Log::Warning(text);
}

// Reads the file on the first request and keeps the outcome by path. A failure is kept as an empty
// optional, so a bad path is not tried again. The returned pointer survives later insertions
// because std::map does not move its nodes.
const PixelImage* SpriteTextures::BaseImage(const std::string& path) {
    const std::string key = "image|" + path;
    auto found = bases_.find(key);
    if (found != bases_.end()) return found->second ? &*found->second : nullptr;
    std::optional<PixelImage> image;
    std::filesystem::path file;
    std::string error;
    if (!ResolveContentPath(contentDir_, path, file, error)) {
        WarnOnce(key, "Sprite image \"" + path + "\": " + error + "; drawn as a placeholder");
    } else if ((image = PngFile::Read(file, error))) {
        BleedEdges(*image);
    } else {
        WarnOnce(key, "Sprite image \"" + file.string() + "\" could not be read (" + error + "); drawn as a placeholder");
    }
    auto& slot = bases_[key] = std::move(image);
    return slot ? &*slot : nullptr;
}

const PixelImage* SpriteTextures::BaseGlyph(const SpriteSource& src) {
    const std::string key = SourceKey(src);
    auto found = bases_.find(key);
    if (found != bases_.end()) return found->second ? &*found->second : nullptr;
    std::optional<PixelImage> image = fonts_.RenderGlyph(src.glyph, src.font);
    if (!image)
        WarnOnce(key, "Glyph sprite \"" + src.glyph + "\" (font \"" + src.font + "\") draws nothing; drawn as a placeholder");
    else if (src.font != "emoji")
        image = Crop(*image);  // text glyphs sit in a line box; centre the ink itself
    auto& slot = bases_[key] = std::move(image);
    return slot ? &*slot : nullptr;
}

std::optional<PixelImage> SpriteTextures::Make(const SpriteSource& src, Vec2 spritePixels, int w, int h, int& pad) {
    switch (src.kind) {
        case SpriteSource::Kind::Shape: {
            // Radius and thickness are in pixels of the sprite: scale them with it.
            float scale = 1;
            // The smaller ratio is used so that corners stay round under uneven stretching: a
            // 100x50 sprite rasterised at 200x200 scales by min(2, 4) = 2, and a thickness of 5
            // becomes 10.
            if (spritePixels.x > 0 && spritePixels.y > 0)
                scale = std::min(static_cast<float>(w) / spritePixels.x, static_cast<float>(h) / spritePixels.y);
            pad = kPad;
            return ShapeRasterizer::Rasterize(src.shape, w, h, src.cornerRadius * scale, src.thickness * scale, kPad);
        }
        case SpriteSource::Kind::Glyph: {
            const PixelImage* base = BaseGlyph(src);
            if (!base) return std::nullopt;
            pad = kPad;
            return FitCentered(*base, w, h, kPad);
        }
        case SpriteSource::Kind::Image: {
            const PixelImage* base = BaseImage(src.path);
            if (!base) return std::nullopt;
            pad = 0;
            return Resize(*base, w, h);
        }
    }
    return std::nullopt;
}

std::size_t SpriteTextures::MemoHash::operator()(const MemoKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.sprite);
    for (int v : {k.w, k.h, k.silhouette ? 1 : 0}) h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

const CachedTexture* SpriteTextures::For(const Sprite& sprite, Vec2 box, bool silhouette) {
    const int w = Step(std::abs(box.x)), h = Step(std::abs(box.y));
    // After a generation change remembered textures may be gone, so all pointers are dropped
    // before the search. The size test keeps the memo from growing without bound.
    if (memoGeneration_ != cache_.Generation() || memo_.size() > TextureCache::kMaxEntries) {
        memo_.clear();
        memoGeneration_ = cache_.Generation();
    }
    const MemoKey key{&sprite, w, h, silhouette};
    auto it = memo_.find(key);
    // The key holds only the sprite's address, so a changed source or pixel size has to be caught
    // here.
    if (it != memo_.end() && it->second.source == sprite.Source() && it->second.pixelSize == sprite.PixelSize()) {
        // A memo hit bypasses Find; without this mark the cache would drop a texture that is still
        // being drawn.
        cache_.MarkUsed(*it->second.texture);
        return it->second.texture;
    }
    const CachedTexture* texture = Lookup(sprite, w, h, silhouette);
    // Stored only while the memo's generation is still the current one. A null result is not
    // remembered, so the next call tries again.
    if (texture && memoGeneration_ == cache_.Generation()) memo_.insert_or_assign(key, Memo{sprite.Source(), sprite.PixelSize(), texture});
    return texture;
}

const CachedTexture* SpriteTextures::Lookup(const Sprite& sprite, int w, int h, bool silhouette) {
    const SpriteSource& src = sprite.Source();
    if (src.kind == SpriteSource::Kind::Glyph) {
        w = std::min(w, 512);
        h = std::min(h, 512);
    } else if (src.kind == SpriteSource::Kind::Image) {
        // Images are never scaled up here (the renderer's filter does that),
        // so every size above the file's own shares one texture.
        const PixelImage* base = BaseImage(src.path);
        if (!base) return Placeholder();
        // Each axis is clamped by itself: a 64x64 file drawn at 200x40 is looked up as 64x40.
        w = std::min(w, base->width);
        h = std::min(h, base->height);
    }
    std::string key = SourceKey(src) + "|" + std::to_string(w) + "x" + std::to_string(h);
    // Make scales radius and thickness by the sprite's pixel size, so two shapes of equal raster
    // size can still need different pictures.
    if (src.kind == SpriteSource::Kind::Shape)
        key += "|" + std::to_string(sprite.PixelSize().x) + "x" + std::to_string(sprite.PixelSize().y);
    if (silhouette) key += "|silhouette";
    if (const CachedTexture* found = cache_.Find(key)) return found;

    int pad = 0;
    std::optional<PixelImage> image = Make(src, sprite.PixelSize(), w, h, pad);
    if (!image) return Placeholder();
    // Sets the three colour bytes to white and leaves alpha, the top byte, as it was.
    if (silhouette)
        for (auto& p : image->pixels) p |= 0x00FFFFFFu;
    const CachedTexture* made = cache_.Add(key, *image, pad);
    return made ? made : Placeholder();
}

const CachedTexture* SpriteTextures::White() {
    // The plain keys here and in Placeholder cannot meet a Lookup key, which contains a "|".
    if (const CachedTexture* found = cache_.Find("white")) return found;
    return cache_.Add("white", PixelImage(4, 4, 0xFFFFFFFFu), 0);
}

const CachedTexture* SpriteTextures::Placeholder() {
    if (const CachedTexture* found = cache_.Find("placeholder")) return found;
    PixelImage check(8, 8);
    // Squares of 4x4 pixels alternate: (5, 1) gives 1 + 0, which is odd and takes the brighter
    // colour.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) check.Set(x, y, ((x / 4 + y / 4) % 2) ? 0xFFFF00FFu : 0xFF2A0A2Au);
    const CachedTexture* made = cache_.Add("placeholder", check, 0);
    if (made) SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeNearest);
    return made;
}

}  // namespace Zorvik::Platform
