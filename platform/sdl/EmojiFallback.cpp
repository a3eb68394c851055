/*
 * Text runs are scanned one UTF-8 character at a time and split wherever the emoji font must step
 * in. Apply gathers ordinary characters into a pending string and, on reaching a missing one,
 * collects its whole cluster, emits the pending text and then a sprite run. Sprites come from a
 * cache keyed by the cluster's bytes, so a repeated emoji shares one Sprite object.
 */
#include "platform/sdl/EmojiFallback.h"

#include "platform/sdl/TtfLibrary.h"

namespace Zorvik::Platform {
namespace {

// The code point starting at s[i] and the length of its UTF-8 sequence; a
// broken sequence reads as one byte of U+FFFD.
char32_t Decode(const std::string& s, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; a stray continuation byte matches none and yields
    // 0. For F0 9F 8D 94, n is 4 and cp grows from 0 through 0x1F and 0x7CD to 0x1F354.
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        length = 1;
        return 0xFFFD;
    }
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // Only one byte is consumed on failure, so decoding resumes at the very next byte and a
        // valid character there is not lost.
        if ((c >> 6) != 0x2) {
            length = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    length = n;
    return cp;
}

// Characters that change the one before them rather than stand alone.
bool Modifier(char32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

}  // namespace

std::shared_ptr<Sprite> EmojiFallback::SpriteFor(const std::string& glyph) {
    auto& slot = sprites_[glyph];
    if (!slot) slot = Sprite::Glyph(glyph, glyph, {128, 128}, "emoji");
    return slot;
}

std::vector<TextRun> EmojiFallback::Apply(const std::vector<TextRun>& runs, TTF_Font* textFont) {
    TTF_Font* emoji = textFont ? fonts_.Emoji() : nullptr;
    if (!emoji) return runs;
    const TtfLibrary& ttf = *TtfLibrary::Get();  // loaded: the fonts are open
    std::vector<TextRun> out;
    for (const TextRun& run : runs) {
        if (run.kind != TextRun::Kind::Text) {
            out.push_back(run);
            continue;
        }
        std::string text;
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            std::size_t n = 0;
            const char32_t cp = Decode(s, i, n);
            // ASCII skips the font lookups and stays text. A modifier reaching this point has no
            // moved glyph before it, so it stays text too.
            const bool missing = cp >= 0x80 && !Modifier(cp) && !ttf.GlyphIsProvided32(textFont, cp) &&
                                 ttf.GlyphIsProvided32(emoji, cp);
            if (!missing) {
                text.append(s, i, n);
                i += n;
                continue;
            }
            std::string glyph = s.substr(i, n);
            i += n;
            // Modifiers, and characters joined on with U+200D, belong to the glyph.
            while (i < s.size()) {
                std::size_t m = 0;
                const char32_t next = Decode(s, i, m);
                if (Modifier(next)) {
                    glyph.append(s, i, m);
                    i += m;
                } else if (next == 0x200D && i + m < s.size()) {
                    // Only the length of the joined character matters here; it is taken along
                    // without asking whether the emoji font has it. A joiner that ends the string
                    // is not taken and goes back to the outer loop as text.
                    std::size_t k = 0;
                    Decode(s, i + m, k);
                    glyph.append(s, i, m + k);
                    i += m + k;
                } else {
                    break;
                }
            }
            // Pending text goes out before the sprite to keep the reading order.
            if (!text.empty()) out.push_back(TextRun::Plain(std::move(text)));
            text.clear();
            TextRun sprite;
            sprite.kind = TextRun::Kind::Sprite;
            sprite.spriteName = glyph;
            sprite.sprite = SpriteFor(glyph);
            out.push_back(std::move(sprite));
        }
        if (!text.empty()) out.push_back(TextRun::Plain(std::move(text)));
    }
    return out;
}

}  // namespace Zorvik::Platform
