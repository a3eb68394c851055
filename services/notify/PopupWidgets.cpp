/*
 * Assembles the shared look of the popups from plain UI objects, layer by layer. Child and Label
 * pass through to UiBuild, while Rounded supplies white shapes that each image tints. MakePanel
 * returns the panel with its two labels, and callers then pass that panel to MakeButton. Layers
 * made earlier lie beneath later ones, so shadows and lips come first.
 */
#include "services/notify/PopupWidgets.h"

#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiBuild.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;

namespace {

// takesRays decides whether the image stops pointer rays; decorative layers pass false.
Image& AddImage(GameObject& go, std::shared_ptr<Sprite> sprite, Color color, bool takesRays) {
    auto& image = go.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(takesRays);
    return image;
}

// Scales the colour and keeps alpha: at 0.78 a red of 1.0 becomes 0.78.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

GameObject& PopupWidgets::Child(Engine& e, const std::string& name, GameObject& parent) {
    return UiBuild::Child(e, name, parent);
}

TextLabel& PopupWidgets::Label(GameObject& go, std::string text, float size, Color color, bool bold) {
    return UiBuild::Label(go, std::move(text), size, color, bold);
}

// The name is derived from the whole-number size and radius, for example popup.rounded.900x640r64,
// so shapes of different dimensions get different names.
std::shared_ptr<Sprite> PopupWidgets::Rounded(Vec2 size, float radius) {
    const std::string name = "popup.rounded." + std::to_string(static_cast<int>(size.x)) + "x" +
                             std::to_string(static_cast<int>(size.y)) + "r" + std::to_string(static_cast<int>(radius));
    return Sprite::Shape(name, SpriteSource::Shape::RoundedRect, size, Color::White(), radius);
}

void PopupWidgets::Dim(Engine& e, GameObject& popup) {
    auto& dim = Child(e, "Dim", popup);
    RectTransform::Ensure(dim).Stretch();
    // There is no sprite, only a translucent colour. Taking rays keeps clicks from reaching what
    // lies behind the popup.
    AddImage(dim, nullptr, Color(0.08f, 0.04f, 0.12f, 0.62f), true);
}

PopupWidgets::Panel PopupWidgets::MakePanel(Engine& e, GameObject& popup, Vec2 size) {
    auto& shadow = Child(e, "Shadow", popup);
    // The shadow has the panel's size and sits 16 units lower, so only its bottom strip shows.
    RectTransform::Ensure(shadow).Place({0.5f, 0.5f}, size, {0, -16});
    AddImage(shadow, Rounded(size, 64), Color(0, 0, 0, 0.28f), false);

    auto& panel = Child(e, "Panel", popup);
    RectTransform::Ensure(panel).Place({0.5f, 0.5f}, size);
    AddImage(panel, Rounded(size, 64), kPanel, true);

    // A 900 wide panel gets a 740 wide ribbon, 80 in from each side.
    const Vec2 ribbonSize{size.x - 160, 132};
    auto& ribbonLip = Child(e, "RibbonLip", panel);
    // The lip sits 10 units below the ribbon and shows as a darker edge under it.
    RectTransform::Ensure(ribbonLip).Place({0.5f, 1}, ribbonSize, {0, 56});
    AddImage(ribbonLip, Rounded(ribbonSize, 66), Darker(kRibbon, 0.78f), false);
    auto& ribbon = Child(e, "Ribbon", panel);
    // An offset of 66 is half the ribbon's height, so the ribbon straddles the panel's top edge.
    RectTransform::Ensure(ribbon).Place({0.5f, 1}, ribbonSize, {0, 66});
    AddImage(ribbon, Rounded(ribbonSize, 66), kRibbon, false);
    auto& title = Child(e, "Title", ribbon);
    RectTransform::Ensure(title).Stretch(24, 8, 24, 0);
    auto& titleLabel = Label(title, "", 64, Color::White(), true);

    auto& message = Child(e, "Message", panel);
    // The bottom inset of 230 clears the buttons, which reach 64 + 136 = 200. The top inset of 110
    // clears the ribbon's lip, which hangs 76 into the panel.
    RectTransform::Ensure(message).Stretch(70, 230, 70, 110);
    auto& messageLabel = Label(message, "", 52, kInk, false);
    return {&panel, &titleLabel, &messageLabel};
}

Button& PopupWidgets::MakeButton(Engine& e, GameObject& panel, const std::string& name, float x, Color color,
                                 const std::string& caption) {
    auto& root = Child(e, name, panel);
    auto& rect = RectTransform::Ensure(root);
    rect.Place({x, 0}, kButtonSize, {0, 64});
    // The pivot is set after Place so that x marks the button's middle and the 64 offset its
    // bottom edge.
    rect.SetPivot({0.5f, 0});
    auto& lip = Child(e, "Lip", root);
    RectTransform::Ensure(lip).Place({0.5f, 0.5f}, kButtonSize, {0, -10});
    AddImage(lip, Rounded(kButtonSize, 56), Darker(color, 0.72f), false);
    auto& face = Child(e, "Face", root);
    RectTransform::Ensure(face).Stretch();
    // The face is the part that takes rays; the Button component sits on the root and is given
    // this image as its target graphic.
    auto& faceImage = AddImage(face, Rounded(kButtonSize, 56), color, true);
    auto& text = Child(e, "Text", face);
    RectTransform::Ensure(text).Stretch(12, 6, 12, 0);
    Label(text, caption, 56, Color::White(), true);
    auto& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&faceImage);
    return button;
}

}  // namespace Zorvik::Utilities::NotifyPopup
