#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {

// A texture made for the renderer, with the transparent border left around
// its content (where anti-aliased edges live).
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the whole texture
    int pad = 0;                // border on each side, texture pixels
    SDL_Rect visible{};         // VisibleBounds of its pixels
    mutable long lastUsed = 0;  // the cache's frame of the last draw
    int ContentWidth() const { return width - 2 * pad; }
    int ContentHeight() const { return height - 2 * pad; }
};

// Textures by key, made once and kept while they are drawn. Entries stay
// valid until EndFrame, which forgets the ones not drawn for a while; a
// pointer to an entry holds as long as Generation() has not changed, so
// callers may keep it and mark it used instead of looking its key up again.
class TextureCache {
public:
    static constexpr long kKeepFrames = 300;
    static constexpr std::size_t kMaxEntries = 2048;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Marks the entry used this frame; nullptr when there is none.
    const CachedTexture* Find(const std::string& key);
    // Makes (or replaces) the entry from `image`; nullptr when the texture
    // cannot be made.
    const CachedTexture* Add(const std::string& key, const PixelImage& image, int pad);

    void MarkUsed(const CachedTexture& texture) const { texture.lastUsed = frame_; }
    // Changes whenever an entry is forgotten or replaced.
    std::uint64_t Generation() const { return generation_; }

    void EndFrame();
    std::size_t Size() const { return entries_.size(); }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    struct Entry {
        TexturePtr owner;
        CachedTexture info;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    long frame_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace Zorvik::Platform
