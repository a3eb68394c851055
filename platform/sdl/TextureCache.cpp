/*
 * Owns textures by key and ages them by frame, raising the generation whenever pointers handed out
 * earlier may have gone stale.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace Zorvik::Platform {

const CachedTexture* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.info.lastUsed = frame_;
    return &it->second.info;
}

const CachedTexture* TextureCache::Add(const std::string& key, const PixelImage& image, int pad) {
    TexturePtr texture = MakeTexture(renderer_, image);
    if (!texture) return nullptr;
    Entry& e = entries_[key];
    // Replacing an entry destroys its old texture, so remembered pointers must be given up.
    if (e.owner) ++generation_;
    e.info = {texture.get(), image.width, image.height, pad, VisibleBounds(image), frame_};
    e.owner = std::move(texture);
    return &e.info;
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 == 0 &&
        std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.info.lastUsed > kKeepFrames; }) > 0)
        ++generation_;
    // Above the limit the longest unused entries go first, whatever their age: with 2050 entries,
    // two are erased.
    if (entries_.size() <= kMaxEntries) return;
    ++generation_;
    std::vector<std::pair<long, std::string>> byAge;
    byAge.reserve(entries_.size());
    for (auto& [key, e] : entries_) byAge.emplace_back(e.info.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i < byAge.size() - kMaxEntries; ++i) entries_.erase(byAge[i].second);
}

}  // namespace Zorvik::Platform
