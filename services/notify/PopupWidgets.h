#pragma once

#include <memory>
#include <string>

#include "platform/EngineFwd.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {
class Button;
class Sprite;
class TextLabel;
}  // namespace Zorvik::Platform

namespace Zorvik::Utilities::NotifyPopup {

// The look of the notice popups, built from UI widgets: a dimmed screen, a
// rounded cream panel with a title ribbon across its top edge, the message,
// and rounded coloured buttons with a darker lip. Sizes are canvas units.
class PopupWidgets {
public:
    static constexpr Platform::Color kInk = Platform::Color::Hex(0x4A3657);
    static constexpr Platform::Color kPanel = Platform::Color::Hex(0xFFF6E6);
    static constexpr Platform::Color kRibbon = Platform::Color::Hex(0xFF8A1F);
    static constexpr Platform::Color kYes = Platform::Color::Hex(0x3FB950);
    static constexpr Platform::Color kNo = Platform::Color::Hex(0xE5484D);
    static constexpr Platform::Color kNeutral = Platform::Color::Hex(0x9A8FA8);
    static constexpr Platform::Vec2 kButtonSize{360, 136};

    struct Panel {
        Platform::GameObject* panel = nullptr;
        Platform::TextLabel* title = nullptr;
        Platform::TextLabel* message = nullptr;
    };

    static Platform::GameObject& Child(Platform::Engine& e, const std::string& name, Platform::GameObject& parent);
    static Platform::TextLabel& Label(Platform::GameObject& go, std::string text, float size, Platform::Color color,
                                      bool bold);
    // A rounded rectangle drawn at `size`, with corners of `radius`.
    static std::shared_ptr<Platform::Sprite> Rounded(Platform::Vec2 size, float radius);
    // A full-screen shade under the panel that takes every pointer ray.
    static void Dim(Platform::Engine& e, Platform::GameObject& popup);
    // The panel, centred in the popup, with its title and message labels.
    static Panel MakePanel(Platform::Engine& e, Platform::GameObject& popup, Platform::Vec2 size);
    // A button on the panel's bottom edge, its centre at `x` (0 to 1 across).
    static Platform::Button& MakeButton(Platform::Engine& e, Platform::GameObject& panel, const std::string& name,
                                        float x, Platform::Color color, const std::string& caption);
};

}  // namespace Zorvik::Utilities::NotifyPopup
