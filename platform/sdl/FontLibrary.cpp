/*
 * Fonts are opened lazily through TtfLibrary and owned here. Text keeps sized fonts in a map
 * beside a recency list holding the same keys, so both must change together. The emoji font is
 * held apart and is never evicted. Open remembers failures by path, so one failed size also stops
 * later attempts at other sizes of that file.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/sdl/TtfLibrary.h"

namespace Zorvik::Platform {

TTF_Font* FontLibrary::Open(const std::filesystem::path& file, int size) {
    if (failed_.count(file.string())) return nullptr;
    const TtfLibrary* ttf = TtfLibrary::Get();
    if (!ttf) return nullptr;
    TTF_Font* font = ttf->OpenFont(file.string().c_str(), size);
    if (!font) {
        failed_.insert(file.string());
        Log::Warning("Font \"" + file.string() + "\" could not be opened (" + SDL_GetError() +
                     "); text that needs it is drawn as placeholders");
    }
    return font;
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold) {
    // Clamping before the lookup lets sizes 0 and 1 share one entry.
    const Key key{bold, std::clamp(pixelSize, 1, 1024)};
    auto found = sized_.find(key);
    if (found != sized_.end()) {
        recent_.remove(key);
        recent_.push_front(key);
        return found->second.get();
    }
    FontPtr font(Open(bold ? files_.bold : files_.regular, key.size));
    if (!font) return nullptr;
    TtfLibrary::Get()->SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    sized_.emplace(key, std::move(font));
    recent_.push_front(key);
    // The new key is already at the front, so eviction from the back cannot close the font about
    // to be returned.
    while (recent_.size() > kMaxOpenSizes) {
        sized_.erase(recent_.back());
        recent_.pop_back();
    }
    return raw;
}

TTF_Font* FontLibrary::Emoji() {
    if (!emoji_) emoji_.reset(Open(files_.emoji, kEmojiSize));
    return emoji_.get();
}

std::optional<PixelImage> FontLibrary::RenderGlyph(std::string_view utf8, std::string_view font) {
    if (utf8.empty()) return std::nullopt;
    TTF_Font* f = font == "emoji" ? Emoji() : Text(kGlyphSize, false);
    if (!f) return std::nullopt;
    const std::string text(utf8);
    SurfacePtr surface(TtfLibrary::Get()->RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return std::nullopt;
    PixelImage image = ToPixelImage(surface.get());
    // A surface can exist and still show nothing, so a picture with zero alpha throughout counts
    // as no glyph.
    const bool visible = std::any_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return (p >> 24) != 0; });
    if (!visible) return std::nullopt;
    return image;
}

}  // namespace Zorvik::Platform
