/*
 * Turns a label's runs into positioned pieces in stages. Tokenize cuts them into measured words,
 * spaces, breaks and sprites; BreakLines groups these into lines; Elide shortens lines that are
 * too wide when an ellipsis is wanted. Layout then merges neighbouring text into single pieces and
 * aligns each line. Widths come from the caller's measure function, so nothing here touches a
 * font.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Zorvik::Platform {
namespace {

// Width is in pixels and is filled in by Tokenize, so line breaking measures nothing again.
struct Token {
    enum class Kind { Word, Space, Break, Sprite };
    Kind kind;
    std::string text;
    std::shared_ptr<Sprite> sprite;
    float width = 0;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs, const TextLayout::Metrics& m) {
    std::vector<Token> out;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            if (!run.sprite) continue;
            const Vec2 px = run.sprite->PixelSize();
            // A sprite without a usable size counts as square. With an em of 20, a 64x32 sprite
            // becomes 40 wide.
            const float aspect = px.x > 0 && px.y > 0 ? px.x / px.y : 1.f;
            out.push_back({Token::Kind::Sprite, {}, run.sprite, m.em * aspect});
            continue;
        }
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                out.push_back({Token::Kind::Break, {}, nullptr, 0});
                ++i;
                continue;
            }
            // A stretch is all spaces or has none. The character at i always matches its own
            // class, so j moves past i and the loop ends. Only ' ' counts as a space; a tab is
            // part of a word.
            const bool space = s[i] == ' ';
            std::size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            Token t{space ? Token::Kind::Space : Token::Kind::Word, s.substr(i, j - i), nullptr, 0};
            t.width = m.measure(t.text);
            out.push_back(std::move(t));
            i = j;
        }
    }
    return out;
}

using Line = std::vector<Token>;

// Starts with one line, so empty input still gives one, and a final '\n' adds an empty line. A
// `maxWidth` of zero or less turns wrapping off.
std::vector<Line> BreakLines(std::vector<Token> tokens, float maxWidth) {
    std::vector<Line> lines(1);
    float width = 0;     // of the line's tokens so far, trailing spaces included
    bool hasInk = false;  // the line holds a word or a sprite
    for (Token& t : tokens) {
        if (t.kind == Token::Kind::Break) {
            lines.emplace_back();
            width = 0;
            hasInk = false;
            continue;
        }
        if (t.kind == Token::Kind::Space) {
            // Spaces before the first word or sprite of a line are dropped, so they do not indent
            // it.
            if (hasInk) {
                width += t.width;
                lines.back().push_back(std::move(t));
            }
            continue;
        }
        // With a limit of 100, a line at 75 including its space and a word of 30 make 105, so the
        // word moves down. Without ink the word stays, since a new line would give it no more
        // room.
        if (hasInk && maxWidth > 0 && width + t.width > maxWidth) {
            while (!lines.back().empty() && lines.back().back().kind == Token::Kind::Space) lines.back().pop_back();
            lines.emplace_back();
            width = 0;
        }
        width += t.width;
        hasInk = true;
        lines.back().push_back(std::move(t));
    }
    // Lines ended by a break or by the end of the text still carry trailing spaces, which would
    // shift centred or right-aligned text.
    for (Line& line : lines)
        while (!line.empty() && line.back().kind == Token::Kind::Space) line.pop_back();
    return lines;
}

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// In UTF-8 the later bytes of a character have the form 10xxxxxx.
bool ContinuesCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Cuts a line wider than `maxWidth` so that it ends in an ellipsis inside it:
// the tokens that fit whole, then as many whole characters of the next word
// as fit, spaces before the ellipsis dropped.
void Elide(Line& line, float maxWidth, const TextLayout::Metrics& m) {
    float width = 0;
    for (const Token& t : line) width += t.width;
    if (width <= maxWidth) return;
    Token dots{Token::Kind::Word, kEllipsis, nullptr, m.measure(kEllipsis)};
    // Negative when the ellipsis alone is wider than the limit; then no token with a width fits
    // and the ellipsis stands by itself.
    const float room = maxWidth - dots.width;
    Line cut;
    float used = 0;
    for (Token& t : line) {
        if (used + t.width <= room) {
            used += t.width;
            cut.push_back(std::move(t));
            continue;
        }
        if (t.kind == Token::Kind::Word) {
            std::size_t keep = 0;
            // Tries byte lengths that end between characters. For "né", three bytes long, it
            // measures lengths 1 and 3 and skips 2, which would split the é.
            for (std::size_t i = 1; i <= t.text.size(); ++i) {
                if (i < t.text.size() && ContinuesCodePoint(t.text[i])) continue;
                if (used + m.measure(std::string_view(t.text).substr(0, i)) > room) break;
                keep = i;
            }
            if (keep > 0) {
                std::string part = t.text.substr(0, keep);
                const float partWidth = m.measure(part);
                cut.push_back({Token::Kind::Word, std::move(part), nullptr, partWidth});
            }
        }
        // Stops at the first token that does not fit whole, so a narrower one further on cannot
        // slip in after the gap.
        break;
    }
    while (!cut.empty() && cut.back().kind == Token::Kind::Space) cut.pop_back();
    cut.push_back(std::move(dots));
    line = std::move(cut);
}

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, const Metrics& m, Vec2 rectSize, Alignment alignment,
                             TextOverflow overflow) {
    TextBlock block;
    const bool elide = overflow == TextOverflow::Ellipsis;
    // A width of 0 turns wrapping off, which leaves the '\n' breaks for Elide to work on.
    std::vector<Line> lines = BreakLines(Tokenize(runs, m), elide ? 0.f : rectSize.x);
    if (elide && rectSize.x > 0)
        for (Line& line : lines) Elide(line, rectSize.x, m);
    block.lines = static_cast<int>(lines.size());
    block.height = m.lineSkip * static_cast<float>(lines.size());
    // Negative when the block is taller than the rectangle and the factor is above zero; the text
    // then starts above it.
    const float top = (rectSize.y - block.height) * alignment.VerticalFactor();

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const float lineTop = top + m.lineSkip * static_cast<float>(li);
        std::vector<TextPiece> pieces;
        float x = 0;
        // Collects neighbouring words and spaces so that they become one piece, measured and drawn
        // as a whole.
        std::string pending;
        auto flushText = [&] {
            if (pending.empty()) return;
            TextPiece p;
            p.width = m.measure(pending);
            p.text = std::move(pending);
            p.x = x;
            p.y = lineTop;
            p.height = m.lineHeight;
            x += p.width;
            pieces.push_back(std::move(p));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // stretch.
            pending.clear();
        };
        for (const Token& t : lines[li]) {
            if (t.kind != Token::Kind::Sprite) {
                pending += t.text;
                continue;
            }
            flushText();
            TextPiece p;
            p.sprite = t.sprite;
            p.x = x;
            p.width = t.width;
            p.height = m.em;
            // Puts the sprite's middle at half the capital height above the baseline. With ascent
            // 16, capitals 14 and em 20 that is 16 - 7 - 10 = -1, just above the line top.
            p.y = lineTop + m.ascent - m.capHeight * 0.5f - m.em * 0.5f;
            x += p.width;
            pieces.push_back(std::move(p));
        }
        flushText();
        block.width = std::max(block.width, x);
        // Known only once the whole line is placed: a line of 120 in a rectangle of 200 shifts by
        // 40 at a factor of 0.5.
        const float shift = (rectSize.x - x) * alignment.HorizontalFactor();
        for (TextPiece& p : pieces) {
            p.x += shift;
            block.pieces.push_back(std::move(p));
        }
    }
    return block;
}

}  // namespace Zorvik::Platform
