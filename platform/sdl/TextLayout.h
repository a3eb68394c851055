#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/2d/Sprite.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/TextOverflow.h"
#include "platform/ui/TextRun.h"

namespace Zorvik::Platform {

// One piece of laid-out text: a stretch of one line drawn as one texture, or
// an inline sprite. Pixels, relative to the label rectangle's top-left.
struct TextPiece {
    std::string text;                // empty for sprites
    std::shared_ptr<Sprite> sprite;  // set for sprites
    float x = 0, y = 0, width = 0, height = 0;
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    int lines = 0;
    float width = 0, height = 0;  // of the widest line; all lines
};

// Breaks a label's runs into lines and places them in its rectangle. Lines
// break at '\n' and, when a word would cross the rectangle's right edge, at
// the spaces before it (a word wider than the rectangle stays whole). With
// TextOverflow::Ellipsis they break only at '\n', and a line wider than the
// rectangle is cut (between characters, or before a sprite) so that it ends
// in "…" inside it. Each
// line is aligned on its own; the block as a whole vertically. Inline
// sprites are one em tall, as wide as their aspect gives, centred on the
// capital letters; sprite runs without a sprite are left out.
class TextLayout {
public:
    struct Metrics {
        float em = 0;         // the font's pixel size
        float lineSkip = 0;   // distance between line tops
        float ascent = 0;     // line top to baseline
        float capHeight = 0;  // baseline to the top of capitals
        float lineHeight = 0; // height of a text piece's texture
        std::function<float(std::string_view)> measure;  // width of a stretch of text
    };

    static TextBlock Layout(const std::vector<TextRun>& runs, const Metrics& metrics, Vec2 rectSize, Alignment alignment,
                            TextOverflow overflow = TextOverflow::Wrap);
};

}  // namespace Zorvik::Platform
