/*
 * A label becomes a text block in three steps: pick the font for its pixel size, move missing
 * emoji into sprite runs, then hand runs and font metrics to TextLayout. The same font pointer
 * serves the last two steps, so the emoji decision and the measured widths agree. A null font
 * passes through all of them, leaving the runs unchanged and selecting estimated metrics.
 */
#include "platform/sdl/LabelLayout.h"

#include <cmath>
#include <string>

#include "platform/sdl/TtfLibrary.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform {
namespace {

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte character counts
    // once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Metrics from the font, or stand-ins that keep the layout plausible without it.
TextLayout::Metrics MetricsFor(TTF_Font* font, int pixelSize) {
    TextLayout::Metrics m;
    const float em = static_cast<float>(pixelSize);
    m.em = em;
    if (!font) {
        m.lineSkip = m.lineHeight = 1.17f * em;
        m.ascent = 0.93f * em;
        m.capHeight = 0.73f * em;
        // Width is estimated per code point: five characters at 20 pixels measure 55.
        m.measure = [em](std::string_view s) { return 0.55f * em * static_cast<float>(CodePoints(s)); };
        return m;
    }
    const TtfLibrary& ttf = *TtfLibrary::Get();  // loaded: the font is open
    m.lineSkip = static_cast<float>(ttf.FontLineSkip(font));
    m.lineHeight = static_cast<float>(ttf.FontHeight(font));
    m.ascent = static_cast<float>(ttf.FontAscent(font));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // The top of a capital H above the baseline serves as the cap height.
    m.capHeight = ttf.GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &maxY, &advance) == 0 ? static_cast<float>(maxY)
                                                                                           : 0.73f * em;
    // The function keeps the raw font pointer, so these metrics must not outlive the open font.
    m.measure = [font, &ttf](std::string_view s) {
        int w = 0, h = 0;
        const std::string text(s);
        return ttf.SizeUTF8(font, text.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.f;
    };
    return m;
}

}  // namespace

int LabelLayout::PixelSize(const UiDrawItem& item) {
    return static_cast<int>(std::lround(item.text->FontSize() * item.pixelsPerUnit));
}

TextBlock LabelLayout::Of(const UiDrawItem& item) {
    const TextLabel& label = *item.text;
    const int pixelSize = PixelSize(item);
    TTF_Font* const font = fonts_.Text(pixelSize, label.Bold());
    const std::vector<TextRun> runs = emoji_.Apply(label.Runs(), font);
    const Vec2 size{item.screenRect.width, item.screenRect.height};
    return TextLayout::Layout(runs, MetricsFor(font, pixelSize), size, label.GetAlignment(), label.Overflow());
}

}  // namespace Zorvik::Platform
