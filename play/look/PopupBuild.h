#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/base/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// The pieces the level's popups are built from, in the look of the notice
// popups: a dimmed screen, a cream panel with its title ribbon, rows of
// amounts with their currency icons, and buttons with the price on them.
// Sizes are canvas units.
class PopupBuild {
public:
    static constexpr Zorvik::Platform::Vec2 kPriceButton{400, 150};

    // A canvas of `sortingOrder` with the dimmed backdrop; the object starts inactive.
    static void Root(Zorvik::Platform::GameObject& root, int sortingOrder);
    // A panel centred in `parent` with `title` on its ribbon.
    static Zorvik::Platform::GameObject& Panel(Zorvik::Platform::GameObject& parent, Zorvik::Platform::Vec2 size,
                                               const std::string& title);
    // A plain text line on the panel, its top `top` below the panel's top.
    static Zorvik::Platform::TextLabel& Line(Zorvik::Platform::GameObject& panel, const std::string& name, float top,
                                             const std::string& text, float size = 52);
    // An icon (catalog key) with its amount, centred at `x` across, `top` below the panel's top;
    // `width`: for amounts too long for the usual pill.
    static Zorvik::Platform::TextLabel& Amount(Zorvik::Platform::GameObject& panel, const std::string& name, float x,
                                               float top, const std::string& icon, const std::string& text,
                                               float width = 260);
    // A button on the panel's bottom edge, its centre at `x` (0 to 1 across),
    // `lift` above the bottom edge: the caption and, with an icon, the icon
    // after it (a price or a gain). `size`: for captions too long for the
    // usual button.
    static Zorvik::Platform::Button& Button(Zorvik::Platform::GameObject& panel, const std::string& name, float x,
                                            float lift, Zorvik::Platform::Color color, const std::string& caption,
                                            const std::string& icon = {}, Zorvik::Platform::Vec2 size = kPriceButton);
    // The round close button on the panel's top right corner.
    static Zorvik::Platform::Button& Close(Zorvik::Platform::GameObject& panel);
};

}  // namespace Emberlane
