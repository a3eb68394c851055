/*
 * Draws labels while avoiding repeated work on three levels. Draw asks MemoFor for the label's
 * memo, which is reused as long as its inputs match; otherwise LayoutFor finds or makes a layout
 * by key, and PieceTexture finds or renders a texture for each stretch of text. Memos point into
 * layouts_ and into the texture cache, so they depend on both: EndFrame clears them when it drops
 * a layout, and a new cache generation makes MemoFor fetch the textures again. EndFrame is also
 * what advances the frame count by which layouts age.
 */
#include "platform/sdl/TextDrawer.h"

#include <cmath>
#include <cstdint>

#include "platform/sdl/TextureDraw.h"
#include "platform/sdl/TtfLibrary.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform {
namespace {

// Sprites are compared by identity, not by picture, and the runs must match in order.
bool SameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].sprite != b[i].sprite) return false;
        if (a[i].sprite && !(a[i].sprite->PixelSize() == b[i].sprite->PixelSize())) return false;
    }
    return true;
}

}  // namespace

TextDrawer::LabelMemo& TextDrawer::MemoFor(const UiDrawItem& item, int pixelSize) {
    const TextLabel& label = *item.text;
    LabelMemo& m = memo_[&label];
    // Sizes are compared in whole pixels, as in LayoutFor's key, so a width moving from 120.1 to
    // 120.4 keeps the layout.
    const long w = std::lround(item.screenRect.width), h = std::lround(item.screenRect.height);
    const bool same = m.layout && m.pixelSize == pixelSize && m.bold == label.Bold() && m.width == w && m.height == h &&
                      m.alignment == label.GetAlignment() && m.overflow == label.Overflow() && SameRuns(m.runs, label.Runs());
    if (!same) {
        m.pixelSize = pixelSize;
        m.bold = label.Bold();
        m.width = w;
        m.height = h;
        m.alignment = label.GetAlignment();
        m.overflow = label.Overflow();
        m.runs = label.Runs();
        // The pointer stays good while layouts_ grows, since unordered_map does not move its
        // elements; only erasing the layout ends it.
        m.layout = &LayoutFor(item, pixelSize);
        m.pieces.clear();
    }
    // A memo hit does not pass through LayoutFor, so the layout's age has to be refreshed here.
    m.layout->lastUsed = frame_;
    // Clearing the pieces above makes the counts differ and leads here for a new layout. A new
    // generation leads here too, because the old pointers may refer to erased textures.
    if (m.pieces.size() != m.layout->block.pieces.size() || m.cacheGeneration != cache_.Generation()) {
        m.pieces.clear();
        for (const TextPiece& piece : m.layout->block.pieces)
            m.pieces.push_back(piece.sprite ? nullptr : PieceTexture(piece, pixelSize, m.bold));
        m.cacheGeneration = cache_.Generation();
    } else {
        // Null entries are sprites or text without a texture; the latter are not requested again
        // until the layout or the generation changes.
        for (const CachedTexture* t : m.pieces)
            if (t) cache_.MarkUsed(*t);
    }
    return m;
}

// Text is rendered in white and tinted when drawn, so labels of different colours share one
// texture per size, weight and string. Returns null when there is no font or rendering fails.
const CachedTexture* TextDrawer::PieceTexture(const TextPiece& piece, int pixelSize, bool bold) {
    const std::string key = "text|" + std::to_string(pixelSize) + (bold ? "b|" : "r|") + piece.text;
    const CachedTexture* t = cache_.Find(key);
    if (!t) {
        if (TTF_Font* font = fonts_.Text(pixelSize, bold)) {
            SurfacePtr surface(TtfLibrary::Get()->RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (surface) t = cache_.Add(key, ToPixelImage(surface.get()), 0);
        }
    }
    return t;
}

TextDrawer::CachedLayout& TextDrawer::LayoutFor(const UiDrawItem& item, int pixelSize) {
    const TextLabel& label = *item.text;
    std::string key = std::to_string(pixelSize) + (label.Bold() ? "b|" : "r|") +
                      std::to_string(std::lround(item.screenRect.width)) + "x" +
                      std::to_string(std::lround(item.screenRect.height)) + "|" +
                      std::to_string(static_cast<int>(label.GetAlignment().horizontal)) +
                      std::to_string(static_cast<int>(label.GetAlignment().vertical)) +
                      std::to_string(static_cast<int>(label.Overflow())) + "|";
    for (const TextRun& run : label.Runs()) {
        // The length prefix keeps run borders unambiguous: runs "ab" and "c" give "t2:abt1:c",
        // while a single run "abt1:c" gives "t6:abt1:c".
        if (run.kind == TextRun::Kind::Text)
            key += "t" + std::to_string(run.text.size()) + ":" + run.text;
        else
            key += "s" + std::to_string(reinterpret_cast<std::uintptr_t>(run.sprite.get())) +
                   (run.sprite ? std::to_string(run.sprite->PixelSize().x / run.sprite->PixelSize().y) : "") + ";";
    }
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        // The zero is a filler; lastUsed is set just below for new and found layouts alike.
        it = layouts_.emplace(key, CachedLayout{layout_.Of(item), 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextDrawer::Draw(const UiDrawItem& item) {
    const TextLabel& label = *item.text;
    const int pixelSize = LabelLayout::PixelSize(item);
    if (pixelSize < 1 || label.Runs().empty()) return;
    const LabelMemo& memo = MemoFor(item, pixelSize);
    const TextBlock& block = memo.layout->block;
    const ScreenTurn turn{-item.rotation, item.pivot};
    const Vec2 origin{item.screenRect.x, item.screenRect.y};
    // Rounding is left out for turned text, whose pixels do not line up with the screen's anyway.
    auto place = [&](float x, float y) {
        Vec2 p = origin + Vec2{x, y};
        if (!turn.Any()) p = {std::round(p.x), std::round(p.y)};
        return p;
    };

    for (std::size_t i = 0; i < block.pieces.size(); ++i) {
        const TextPiece& piece = block.pieces[i];
        if (piece.sprite) {
            const Color c = Multiply(piece.sprite->Source().color, Color{1, 1, 1, item.color.a});
            if (const CachedTexture* t = sprites_.For(*piece.sprite, {piece.width, piece.height})) {
                const Vec2 p = origin + Vec2{piece.x, piece.y};
                const SDL_FRect content{p.x, p.y, piece.width, piece.height};
                const int cw = t->ContentWidth(), ch = t->ContentHeight();
                // The pad is in texture pixels and must be scaled like the content. With 100
                // content pixels drawn 50 wide, a pad of 2 becomes 1, and the target grows from 50
                // to 52, so the content itself still fills the piece's box.
                const float padX = static_cast<float>(t->pad) * content.w / static_cast<float>(cw);
                const float padY = static_cast<float>(t->pad) * content.h / static_cast<float>(ch);
                const SDL_FRect dst{content.x - padX, content.y - padY, content.w + 2 * padX, content.h + 2 * padY};
                DrawTexture(renderer_, *t, nullptr, dst, c, turn);
            }
            continue;
        }
        const CachedTexture* t = memo.pieces[i];
        const Vec2 p = place(piece.x, piece.y);
        if (t && turn.Any()) {
            DrawTexture(renderer_, *t, nullptr, SDL_FRect{p.x, p.y, static_cast<float>(t->width), static_cast<float>(t->height)},
                        item.color, turn);
        } else if (t) {  // pixel for pixel: only the part with ink
            // Source and target shift by the same offset, so the scale stays 1:1: ink at (3, 5) of
            // a piece placed at (100, 20) lands at (103, 25).
            const SDL_Rect& ink = t->visible;
            DrawTexture(renderer_, *t, &ink,
                        SDL_FRect{p.x + static_cast<float>(ink.x), p.y + static_cast<float>(ink.y), static_cast<float>(ink.w),
                                  static_cast<float>(ink.h)},
                        item.color);
        } else if (const CachedTexture* white = sprites_.White()) {
            // The bar is half the font size tall and centred in the piece: for size 20 and a piece
            // 24 tall it is 10 tall and starts 7 down.
            Color faint = item.color;
            faint.a *= 0.35f;
            const float barHeight = 0.5f * static_cast<float>(pixelSize);
            DrawTexture(renderer_, *white, nullptr,
                        SDL_FRect{p.x, p.y + (piece.height - barHeight) * 0.5f, piece.width, barHeight}, faint, turn);
        }
    }
}

void TextDrawer::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // Labels are remembered by address: forget them with the layouts, so a
    // label made later at a freed one's address starts afresh.
    if (std::erase_if(layouts_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > TextureCache::kKeepFrames; }) > 0)
        memo_.clear();
    // Must come after the clearing above, because it reads each memo's layout. A memo goes after
    // 60 idle frames of its layout, well before the layout itself.
    std::erase_if(memo_, [this](const auto& kv) { return frame_ - kv.second.layout->lastUsed > 60; });
}

}  // namespace Zorvik::Platform
