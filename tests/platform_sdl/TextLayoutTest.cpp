/*
 * Checks text layout against a made-up font whose sizes can be worked out in the head. Mono()
 * supplies the metrics, TextLayout::Layout turns runs into positioned pieces, and Texts() reduces
 * those to strings so that wrapping, inline sprites and ellipsis cuts can be compared as lists.
 */
#include <gtest/gtest.h>

#include "platform/sdl/TextLayout.h"

namespace Zorvik::Platform {
namespace {

// A monospaced stand-in font: 10 pixels a character, 20 an em.
TextLayout::Metrics Mono() {
    TextLayout::Metrics m;
    m.em = 20;
    m.lineSkip = 24;
    m.lineHeight = 24;
    m.ascent = 19;
    m.capHeight = 14;
    // Counts bytes, not characters: a two-byte "\xC3\xA9" is 20 wide.
    m.measure = [](std::string_view s) { return 10.f * static_cast<float>(s.size()); };
    return m;
}

TextRun SpriteRun(std::shared_ptr<Sprite> sprite) {
    TextRun r;
    r.kind = TextRun::Kind::Sprite;
    // The name must be read before the pointer is moved out on the next line. A null sprite keeps
    // a name but has nothing to draw.
    r.spriteName = sprite ? sprite->Name() : "missing";
    r.sprite = std::move(sprite);
    return r;
}

std::vector<std::string> Texts(const TextBlock& b) {
    std::vector<std::string> out;
    for (auto& p : b.pieces) out.push_back(p.sprite ? "<" + p.sprite->Name() + ">" : p.text);
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> pieces;
    };
    // The space at a break disappears, as do spaces at the ends of a line, while a double space
    // inside one stays. At width 30, "one" fits exactly and "three", 50 wide, stands whole on its
    // own line.
    const Case cases[] = {
        {"one two three", 200, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},  // "one two" is 70 wide
        {"one two three", 30, {"one", "two", "three"}},
        {"unbreakable", 30, {"unbreakable"}},  // too long, but whole
        {"a\nb", 200, {"a", "b"}},
        {"  lead  trail  ", 200, {"lead  trail"}},
    };
    for (const Case& c : cases) {
        const TextBlock b = TextLayout::Layout({TextRun::Plain(c.text)}, Mono(), {c.width, 100}, {});
        EXPECT_EQ(Texts(b), c.pieces) << c.text << " in " << c.width;
        // Plain text gives one piece per line, so the two counts agree.
        EXPECT_EQ(b.lines, static_cast<int>(c.pieces.size())) << c.text;
    }
}

TEST(TextLayoutTest, LinesAlignEachOnTheirOwnAndTheBlockVertically) {
    const std::vector<TextRun> runs{TextRun::Plain("abcd\nab")};
    struct Case {
        Alignment alignment;
        float firstX, secondX, top;
    };
    // The lines are 40 and 20 wide, so centring in 100 starts them at 30 and 40 and right
    // alignment at 60 and 80. The block is two lines of 24, which leaves 52 above it at the
    // bottom.
    const Case cases[] = {
        {{HorizontalAlign::Left, VerticalAlign::Top}, 0, 0, 0},
        {{HorizontalAlign::Center, VerticalAlign::Middle}, 30, 40, 26},  // (100 - 48) / 2
        {{HorizontalAlign::Right, VerticalAlign::Bottom}, 60, 80, 52},
    };
    for (const Case& c : cases) {
        const TextBlock b = TextLayout::Layout(runs, Mono(), {100, 100}, c.alignment);
        ASSERT_EQ(b.pieces.size(), 2u);
        EXPECT_FLOAT_EQ(b.pieces[0].x, c.firstX);
        EXPECT_FLOAT_EQ(b.pieces[1].x, c.secondX);
        EXPECT_FLOAT_EQ(b.pieces[0].y, c.top);
        EXPECT_FLOAT_EQ(b.pieces[1].y, c.top + 24);
    }
}

TEST(TextLayoutTest, InlineSpritesAreOneEmTallOnTheCapitalsAndWrapLikeWords) {
    auto coin = Sprite::Shape("coin", SpriteSource::Shape::Circle, {64, 64});
    auto wide = Sprite::Shape("wide", SpriteSource::Shape::Rect, {128, 64});
    // The run with a null sprite must vanish without leaving a piece or a gap: the pieces start at
    // 0, 30, 50 and 80.
    const std::vector<TextRun> runs{TextRun::Plain("ab "), SpriteRun(coin), TextRun::Plain(" cd"), SpriteRun(nullptr),
                                    SpriteRun(wide)};
    const TextBlock one = TextLayout::Layout(runs, Mono(), {500, 24}, {HorizontalAlign::Left, VerticalAlign::Top});
    ASSERT_EQ(Texts(one), (std::vector<std::string>{"ab ", "<coin>", " cd", "<wide>"}));
    const TextPiece& c = one.pieces[1];
    EXPECT_FLOAT_EQ(c.x, 30);
    EXPECT_FLOAT_EQ(c.width, 20);
    EXPECT_FLOAT_EQ(c.height, 20);
    // The baseline is at 19 and capitals are 14 tall, so their middle is at 12 and the 20-tall
    // coin starts at 2.
    EXPECT_FLOAT_EQ(c.y + c.height / 2, 19 - 7);  // centred half way up the capitals
    EXPECT_FLOAT_EQ(one.pieces[2].x, 50);
    EXPECT_FLOAT_EQ(one.pieces[3].width, 40);  // twice as wide as tall

    // "ab " + coin fits in 65; " cd" does not, "cd" + wide does.
    const TextBlock two = TextLayout::Layout(runs, Mono(), {65, 48}, {HorizontalAlign::Left, VerticalAlign::Top});
    ASSERT_EQ(Texts(two), (std::vector<std::string>{"ab ", "<coin>", "cd", "<wide>"}));
    EXPECT_EQ(two.lines, 2);
    // The space before "cd" is dropped at the break; otherwise the text would start 10 further
    // right.
    EXPECT_FLOAT_EQ(two.pieces[2].x, 0);
    EXPECT_FLOAT_EQ(two.pieces[2].y, 24);
}

// One line each, cut to end in "…" (30 wide in the stand-in font) inside the width.
TEST(TextLayoutTest, AnEllipsisLabelKeepsOneLineAndCutsWhatWouldCrossTheEdge) {
    auto coin = Sprite::Shape("coin", SpriteSource::Shape::Circle, {64, 64});
    const std::string dots = "\xE2\x80\xA6";
    struct Case {
        std::vector<TextRun> runs;
        float width;
        std::vector<std::string> pieces;
    };
    // The dots take 30 of the width. At 80 that leaves 50, or five letters; at 65 it leaves 35, so
    // three. With the coin, 40 remains: "ab " takes 30, the coin would end at 50 and is left out,
    // and the space before the dots goes too.
    const Case cases[] = {
        {{TextRun::Plain("Player Name")}, 200, {"Player Name"}},  // fits: unchanged
        {{TextRun::Plain("Player Name")}, 110, {"Player Name"}},  // exactly
        {{TextRun::Plain("Player Name")}, 80, {"Playe" + dots}},
        {{TextRun::Plain("abc defgh")}, 80, {"abc d" + dots}},
        {{TextRun::Plain("abc defgh")}, 65, {"abc" + dots}},  // no space before the dots
        {{TextRun::Plain("\xC3\xA9\xC3\xA9\xC3\xA9")}, 50, {"\xC3\xA9" + dots}},  // whole characters only
        {{TextRun::Plain("ab "), SpriteRun(coin), TextRun::Plain(" cd")}, 70, {"ab" + dots}},  // a sprite is whole or out
        {{TextRun::Plain("abcdef\nab")}, 50, {"ab" + dots, "ab"}},  // lines still break at newlines
    };
    for (const Case& c : cases) {
        const TextBlock b = TextLayout::Layout(c.runs, Mono(), {c.width, 100}, {}, TextOverflow::Ellipsis);
        EXPECT_EQ(Texts(b), c.pieces) << c.width;
        EXPECT_EQ(b.lines, static_cast<int>(c.pieces.size())) << c.width;
        // The dots count towards the width as well.
        EXPECT_LE(b.width, c.width);
    }
}

}  // namespace
}  // namespace Zorvik::Platform
