#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdl/FontFiles.h"
#include "platform/sdl/SdlHandles.h"

namespace Zorvik::Platform {

// The fonts the renderer draws with, opened on first use: the text font
// (regular and bold) at any pixel size, and the colour emoji font, a bitmap
// font that only opens at its fixed size. A font file that will not open is
// reported once; callers then get nullptr and draw a placeholder.
class FontLibrary {
public:
    static constexpr int kEmojiSize = 109;
    // Glyph sprites of the text font are drawn from this size.
    static constexpr int kGlyphSize = 128;
    static constexpr std::size_t kMaxOpenSizes = 24;

    explicit FontLibrary(FontFiles files = {}) : files_(std::move(files)) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Pixel size is the em size, clamped to 1..1024.
    // Valid until the next call (rarely used sizes are closed).
    TTF_Font* Text(int pixelSize, bool bold);
    TTF_Font* Emoji();

    // One glyph in its own colours (white for the text font, to be tinted),
    // at the font's size; nullopt when the font is missing or the text draws
    // nothing. `font` is "emoji" or "text".
    std::optional<PixelImage> RenderGlyph(std::string_view utf8, std::string_view font);

private:
    TTF_Font* Open(const std::filesystem::path& file, int size);

    FontFiles files_;
    struct Key {
        bool bold;
        int size;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, FontPtr> sized_;
    std::list<Key> recent_;  // most recently used first
    FontPtr emoji_;
    std::set<std::string> failed_;
};

}  // namespace Zorvik::Platform
