#pragma once

#include "platform/sdl/EmojiFallback.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/UiDrawList.h"

namespace Zorvik::Platform {

// Lays out a text label of the draw list as TextDrawer draws it: in its
// screen rectangle, with the text font's metrics at the label's pixel size
// (bold or regular) and emoji the text font lacks moved to the emoji font.
// Without the font, stand-in metrics keep the layout plausible.
class LabelLayout {
public:
    explicit LabelLayout(FontLibrary& fonts) : fonts_(fonts), emoji_(fonts) {}

    // The label's font size in screen pixels.
    static int PixelSize(const UiDrawItem& item);
    // `item` must be a label's (item.text set).
    TextBlock Of(const UiDrawItem& item);

private:
    FontLibrary& fonts_;
    EmojiFallback emoji_;
};

}  // namespace Zorvik::Platform
