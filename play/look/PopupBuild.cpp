/*
 * Builds popups in code as trees of UI objects, with shapes and colours from the notice popups'
 * widgets and icons from the sprite catalog. Root prepares the canvas, Panel adds the panel to it,
 * and the other builders hang their rows and buttons on that panel. The returned references point
 * to objects owned by the tree, so they are valid only while the popup exists.
 */
#include "play/look/PopupBuild.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/CatalogSprites.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;

namespace {
// Scales the colour channels and leaves alpha alone: a channel of 0.5 with factor 0.72 becomes
// 0.36. Nothing is clamped, so factors belong between 0 and 1.
P::Color Darker(P::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

void PopupBuild::Root(P::GameObject& root, int sortingOrder) {
    root.AddComponent<P::Canvas>().SetSortingOrder(sortingOrder);
    W::Dim(root.engine(), root);
    // The popup stays hidden while the rest is built, until someone activates the root.
    root.SetActive(false);
}

P::GameObject& PopupBuild::Panel(P::GameObject& parent, P::Vec2 size, const std::string& title) {
    auto parts = W::MakePanel(parent.engine(), parent, size);
    parts.title->SetPlainText(title);
    // The notice panel comes with a message label; it is hidden because Line and Amount supply the
    // content here.
    parts.message->gameObject().SetActive(false);
    return *parts.panel;
}

P::TextLabel& PopupBuild::Line(P::GameObject& panel, const std::string& name, float top, const std::string& text,
                               float size) {
    auto& line = P::UiBuild::Child(panel.engine(), name, panel);
    // The width is taken from the panel, so the panel must have its size first: one 900 wide gives
    // a line of 780, 60 free on each side. The height follows the font, 83.2 for the default size
    // of 52.
    P::RectTransform::Ensure(line).Place({0.5f, 1}, {P::RectTransform::Ensure(panel).SizeDelta().x - 120, size * 1.6f},
                                         {0, -top});
    return P::UiBuild::Label(line, text, size, W::kInk, false);
}

P::TextLabel& PopupBuild::Amount(P::GameObject& panel, const std::string& name, float x, float top,
                                 const std::string& icon, const std::string& text, float width) {
    P::Engine& e = panel.engine();
    auto& root = P::UiBuild::Child(e, name, panel);
    auto& rect = P::RectTransform::Ensure(root);
    rect.Place({x, 1}, {width, 120}, {0, -top});
    // The pivot is in the middle of the top edge, so the pill is centred on `x`: 0.25 on a panel
    // 1000 wide puts its centre 250 from the left.
    rect.SetPivot({0.5f, 1});
    auto& back = P::UiBuild::Child(e, "Back", root);
    P::RectTransform::Ensure(back).Stretch();
    P::UiBuild::Fill(back, W::Rounded({width, 120}, 60), Darker(W::kPanel, 0.9f));
    auto& iconGo = P::UiBuild::Child(e, "Icon", root);
    P::RectTransform::Ensure(iconGo).Place({0, 0.5f}, {96, 96}, {14, 0});
    P::UiBuild::Fill(iconGo, CatalogSprites::Of(e, icon), P::Color::White());
    auto& text_ = P::UiBuild::Child(e, "Text", root);
    // The left inset of 110 is the icon's offset of 14 plus its width of 96, so the text starts
    // where the icon ends.
    P::RectTransform::Ensure(text_).Stretch(110, 0, 12, 0);
    return P::UiBuild::Label(text_, text, 48, W::kInk, true);
}

P::Button& PopupBuild::Button(P::GameObject& panel, const std::string& name, float x, float lift, P::Color color,
                              const std::string& caption, const std::string& icon, P::Vec2 size) {
    P::Engine& e = panel.engine();
    auto& root = P::UiBuild::Child(e, name, panel);
    auto& rect = P::RectTransform::Ensure(root);
    rect.Place({x, 0}, size, {0, lift});
    rect.SetPivot({0.5f, 0});
    auto& lip = P::UiBuild::Child(e, "Lip", root);
    // The lip has the face's size but sits 10 lower in a darker tone, which leaves a strip visible
    // under the button.
    P::RectTransform::Ensure(lip).Place({0.5f, 0.5f}, size, {0, -10});
    P::UiBuild::Fill(lip, W::Rounded(size, 60), Darker(color, 0.72f));
    auto& face = P::UiBuild::Child(e, "Face", root);
    P::RectTransform::Ensure(face).Stretch();
    auto& faceImage = P::UiBuild::Fill(face, W::Rounded(size, 60), color, true);
    auto& text = P::UiBuild::Child(e, "Text", face);
    // With an icon the right inset grows from 16 to 100 to make room for it, so a long caption has
    // less space than on a plain button.
    P::RectTransform::Ensure(text).Stretch(16, 6, icon.empty() ? 16 : 100, 0);
    P::UiBuild::Label(text, caption, 54, P::Color::White(), true);
    if (!icon.empty()) {
        auto& iconGo = P::UiBuild::Child(e, "Icon", face);
        P::RectTransform::Ensure(iconGo).Place({1, 0.5f}, {80, 80}, {-22, 2});
        P::UiBuild::Fill(iconGo, CatalogSprites::Of(e, icon), P::Color::White());
    }
    auto& button = root.AddComponent<P::Button>();
    // The Button component sits on the root, but its target graphic is the face, so the lip is not
    // part of it.
    button.SetTargetGraphic(&faceImage);
    return button;
}

P::Button& PopupBuild::Close(P::GameObject& panel) {
    P::Engine& e = panel.engine();
    constexpr P::Vec2 size{110, 110};
    auto& root = P::UiBuild::Child(e, "CloseButton", panel);
    // Anchored to the panel's top right corner and moved 40 out both ways, so the button overhangs
    // the panel.
    P::RectTransform::Ensure(root).Place({1, 1}, size, {40, 40});
    auto& face = P::UiBuild::Fill(root, W::Rounded(size, 55), W::kNo, true);
    auto& text = P::UiBuild::Child(e, "Text", root);
    P::RectTransform::Ensure(text).Stretch();
    P::UiBuild::Label(text, "\xE2\x9C\x95", 60, P::Color::White(), true);
    auto& button = root.AddComponent<P::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace Emberlane
