#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelLayout.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/TextOverflow.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/UiDrawList.h"

namespace Zorvik::Platform {

// Draws one text label of the draw list: laid out in its rectangle at its
// pixel font size (bold or regular), tinted by its colour; inline sprites
// keep their own colours and take only the label's alpha. Upright text is
// placed on whole pixels so it stays sharp. Without the font, each stretch
// of text shows as a faint bar. Emoji in the text are drawn from the colour
// emoji font, like inline sprites. Layouts and line textures are kept while
// the same text is drawn.
class TextDrawer {
public:
    TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts, TextureCache& cache, SpriteTextures& sprites)
        : renderer_(renderer), fonts_(fonts), cache_(cache), sprites_(sprites), layout_(fonts) {}

    void Draw(const UiDrawItem& item);
    void EndFrame();

private:
    struct CachedLayout {
        TextBlock block;
        long lastUsed = 0;
    };
    // What a label was last drawn with and what that gave, so a still label
    // is drawn without building cache keys: the layout and, while the
    // texture cache keeps them, the textures of its text pieces.
    struct LabelMemo {
        int pixelSize = 0;
        bool bold = false;
        long width = 0, height = 0;
        Alignment alignment;
        TextOverflow overflow = TextOverflow::Wrap;
        std::vector<TextRun> runs;
        CachedLayout* layout = nullptr;
        std::vector<const CachedTexture*> pieces;  // per piece; null for sprites and missing text
        std::uint64_t cacheGeneration = 0;
    };

    LabelMemo& MemoFor(const UiDrawItem& item, int pixelSize);
    CachedLayout& LayoutFor(const UiDrawItem& item, int pixelSize);
    const CachedTexture* PieceTexture(const TextPiece& piece, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextureCache& cache_;
    SpriteTextures& sprites_;
    LabelLayout layout_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<const TextLabel*, LabelMemo> memo_;
    long frame_ = 0;
};

}  // namespace Zorvik::Platform
