#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextureCache.h"

namespace Zorvik::Platform {

// Turns sprite sources into textures sized for where they are drawn: shapes
// are rasterised at that size (so corners and rings stay round however the
// sprite is stretched), glyphs and images are scaled down to it with a good
// filter. Sizes are rounded up to steps of at most an eighth, so tweened
// sizes reuse textures. Colour is left to the draw call: shapes and text
// glyphs are white, images and emoji keep their own colours.
//
// A source that cannot be drawn (a missing or broken image file, a missing
// font, a glyph the font lacks) is reported once and shows a placeholder.
class SpriteTextures {
public:
    static constexpr int kPad = 2;
    static constexpr int kMaxRasterSize = 2048;

    SpriteTextures(TextureCache& cache, FontLibrary& fonts) : cache_(cache), fonts_(fonts) {}

    // Image paths are relative to this folder.
    void SetContentDirectory(std::filesystem::path dir) { contentDir_ = std::move(dir); }

    // The sprite over a box of about `box` pixels. With `silhouette` the
    // picture's shape in plain white (for outlines).
    const CachedTexture* For(const Sprite& sprite, Vec2 box, bool silhouette = false);
    // The sprite's picture rasterised at exactly w x h pixels (plus `pad`
    // transparent pixels around it); nullopt when the source cannot be drawn.
    std::optional<PixelImage> Picture(const Sprite& sprite, int w, int h, int& pad) {
        return Make(sprite.Source(), sprite.PixelSize(), w, h, pad);
    }
    // A plain white texture for rectangles of one colour.
    const CachedTexture* White();

    // The raster size used for a drawn size.
    static int Step(float size);

private:
    std::optional<PixelImage> Make(const SpriteSource& src, Vec2 spritePixels, int w, int h, int& pad);
    const PixelImage* BaseImage(const std::string& path);
    const PixelImage* BaseGlyph(const SpriteSource& src);
    const CachedTexture* Placeholder();
    void WarnOnce(const std::string& key, const std::string& text);

    const CachedTexture* Lookup(const Sprite& sprite, int w, int h, bool silhouette);

    // The last texture handed out per sprite and raster size, so a frame
    // finds its textures without building cache keys.
    struct MemoKey {
        const Sprite* sprite;
        int w, h;
        bool silhouette;
        bool operator==(const MemoKey&) const = default;
    };
    struct MemoHash {
        std::size_t operator()(const MemoKey& k) const;
    };
    struct Memo {
        SpriteSource source;  // a new sprite at a freed one's address differs here
        Vec2 pixelSize;
        const CachedTexture* texture;
    };

    TextureCache& cache_;
    FontLibrary& fonts_;
    std::unordered_map<MemoKey, Memo, MemoHash> memo_;
    std::uint64_t memoGeneration_ = 0;
    std::filesystem::path contentDir_;
    std::map<std::string, std::optional<PixelImage>> bases_;
    std::set<std::string> warned_;
};

}  // namespace Zorvik::Platform
