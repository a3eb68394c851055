/*
 * Builds the lobby's canvas in code, from the backdrop through the currency bar and the building
 * plot to the two big buttons and the container for flying bricks. Small helpers create a child,
 * place it by anchor, size and offset, and give it a sprite or a label; Build strings them
 * together. It returns plain pointers to the objects that LobbyScene then wires to the building
 * manager, the panel and the state machine.
 */
#include "lobby/scenes/LobbyLayout.h"

#include <string>

#include "economy/ui/CurrencyInfo.h"
#include "lobby/build/HoldToBuildBtn.h"
#include "lobby/buildings/BuildingTemplates.h"
#include "lobby/hearts/HeartCooldown.h"
#include "lobby/hearts/HeartInfo.h"
#include "lobby/hearts/PlayBtn.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/CatalogSprites.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using P::UiBuild::Child;

namespace {

constexpr P::Color kInk = P::Color::Hex(0xFFF6E6);
constexpr P::Color kPill = P::Color::Hex(0x3B2433);
constexpr P::Color kPlay = P::Color::Hex(0x3FB950);
constexpr P::Color kBuild = P::Color::Hex(0xFF8A1F);
constexpr P::Vec2 kPillSize{310, 100};
constexpr P::Vec2 kBigButton{600, 190};

// Scales the three colour channels and keeps alpha, so a translucent colour stays as translucent.
// With f = 0.72 a channel of 0.5 becomes 0.36; f belongs between 0 and 1 for a darker shade.
P::Color Darker(P::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Looks the sprite up by key and tints it white, which leaves its own colours as they are. Returns
// the object, so that a caller can fetch the Image from it.
P::GameObject& Icon(P::GameObject& parent, const std::string& key, P::Vec2 size, P::Vec2 anchor, P::Vec2 at) {
    auto& go = Child(parent.engine(), "Icon", parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    P::UiBuild::Fill(go, CatalogSprites::Of(parent.engine(), key), P::Color::White());
    return go;
}

P::TextLabel& Text(P::GameObject& parent, const std::string& name, P::Vec2 anchor, P::Vec2 size, P::Vec2 at,
                   float fontSize) {
    auto& go = Child(parent.engine(), name, parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    return P::UiBuild::Label(go, "", fontSize, kInk, true);
}

// The three pills sit 90 below the top edge and differ in x. At -350, 0 and 350 with a width of
// 310, neighbours keep a gap of 40. The radius of 50 is half the height of 100, which rounds the
// ends fully.
P::GameObject& Pill(P::GameObject& bar, const std::string& name, float x) {
    auto& pill = Child(bar.engine(), name, bar);
    P::RectTransform::Ensure(pill).Place({0.5f, 1}, kPillSize, {x, -90});
    P::UiBuild::Fill(pill, P::UiBuild::Rounded("lobby.pill", kPillSize, 50), kPill);
    return pill;
}

// A currency pill: the icon and the amount, loaded once start-up is done.
void CurrencyPill(P::GameObject& bar, const std::string& name, float x, const std::string& icon,
                  const std::string& currency) {
    auto& pill = Pill(bar, name, x);
    auto& view = pill.AddComponent<Zorvik::UIComponents::CurrencyInfo>();
    view.currencyReference = currency;
    view.currencyIcon = Icon(pill, icon, {84, 84}, {0, 0.5f}, {12, 0}).GetComponent<P::Image>();
    view.currencyText = Text(pill, "Text", {0.5f, 0.5f}, {200, 90}, {44, 0}, 52);
}

// Hearts: the count with its countdown below, or the unlimited time.
void HeartPill(P::GameObject& bar, float x) {
    P::Engine& e = bar.engine();
    auto& pill = Pill(bar, "Hearts", x);
    // Each state has its own root with its own heart, so the icon stays whichever root is shown.
    // HeartInfo receives both roots as its two states; neither is hidden here.
    auto& normal = Child(e, "Normal", pill);
    P::RectTransform::Ensure(normal).Stretch();
    auto& unlimited = Child(e, "Unlimited", pill);
    P::RectTransform::Ensure(unlimited).Stretch();
    Icon(normal, "icon.heart", {84, 84}, {0, 0.5f}, {12, 0});
    Icon(unlimited, "icon.heart", {84, 84}, {0, 0.5f}, {12, 0});
    auto& view = pill.AddComponent<HeartInfo>();
    view.currencyReference = "currency.heart";
    view.currencyText = Text(normal, "Text", {0.5f, 0.5f}, {200, 90}, {44, 0}, 52);
    view.normalState = normal;
    view.unlimitState = unlimited;
    view.unlimitTimeText = Text(unlimited, "Time", {0.5f, 0.5f}, {210, 90}, {44, 0}, 42);
    auto& caption = Child(e, "Caption", unlimited);
    P::RectTransform::Ensure(caption).Place({0.5f, 0}, {240, 56}, {0, -34});
    P::UiBuild::Fill(caption, P::UiBuild::Rounded("lobby.cooldown", {240, 56}, 28), Darker(kPill, 0.7f));
    Text(caption, "Text", {0.5f, 0.5f}, {240, 56}, {0, 0}, 34).SetPlainText("Unlimited");

    auto& cooldown = Child(e, "Cooldown", normal);
    P::RectTransform::Ensure(cooldown).Place({0.5f, 0}, {240, 56}, {0, -34});
    P::UiBuild::Fill(cooldown, P::UiBuild::Rounded("lobby.cooldown", {240, 56}, 28), Darker(kPill, 0.7f));
    auto& label = Child(e, "Text", cooldown);
    P::RectTransform::Ensure(label).Stretch();
    P::UiBuild::Label(label, "", 36, kInk, true);
    // It gets no handle here, unlike HeartInfo, so it has to stay on the object that carries the
    // label.
    label.AddComponent<HeartCooldown>();
}

// A big button on the bottom edge: a lip and its face (which takes the rays),
// the caption and, with an icon, the icon after it.
P::GameObject& BigButton(P::GameObject& parent, const std::string& name, P::Color color, const std::string& caption,
                         const std::string& icon) {
    P::Engine& e = parent.engine();
    auto& root = Child(e, name, parent);
    // The play button and the build button both get this spot, so the building state hides the
    // play button before the build button takes its place.
    P::RectTransform::Ensure(root).Place({0.5f, 0}, kBigButton, {0, 230});
    auto& lip = Child(e, "Lip", root);
    P::RectTransform::Ensure(lip).Place({0.5f, 0.5f}, kBigButton, {0, -12});
    P::UiBuild::Fill(lip, P::UiBuild::Rounded("lobby.big_button", kBigButton, 70), Darker(color, 0.72f));
    auto& face = Child(e, "Face", root);
    P::RectTransform::Ensure(face).Stretch();
    P::UiBuild::Fill(face, P::UiBuild::Rounded("lobby.big_button", kBigButton, 70), color, true);
    auto& text = Child(e, "Text", face);
    // With an icon the third inset grows from 20 to 130 and the font shrinks from 72 to 54, which
    // makes room for the icon beside a long caption such as "Hold to build".
    P::RectTransform::Ensure(text).Stretch(20, 6, icon.empty() ? 20 : 130, 0);
    P::UiBuild::Label(text, caption, icon.empty() ? 72 : 54, P::Color::White(), true);
    if (!icon.empty()) Icon(face, icon, {110, 110}, {1, 0.5f}, {-30, 4});
    return root;
}

}  // namespace

LobbyLayout::Made LobbyLayout::Build(P::Engine& e) {
    Made made;
    auto& canvas = e.CreateObject(kCanvas);
    canvas.AddComponent<P::Canvas>();
    made.canvas = &canvas;

    auto& sky = Child(e, "Sky", canvas);
    P::RectTransform::Ensure(sky).Stretch();
    // No sprite, just colour. The camera's background in LobbyScene has the same 0x8FD3FF, so
    // change the two together.
    P::UiBuild::Fill(sky, nullptr, P::Color::Hex(0x8FD3FF));
    auto& hills = Child(e, "Hills", canvas);
    P::RectTransform::Ensure(hills).Place({0.5f, 0}, {1400, 900}, {0, 180});
    P::UiBuild::Fill(hills, CatalogSprites::Of(e, "lobby.hill"), P::Color::White());
    auto& meadow = Child(e, "Meadow", canvas);
    P::RectTransform::Ensure(meadow).Place({0.5f, 0}, {1080, 560}, {0, 280});
    P::UiBuild::Fill(meadow, nullptr, P::Color::Hex(0x7CC26B));

    auto& bar = Child(e, "CurrencyBar", canvas);
    P::RectTransform::Ensure(bar).Stretch();
    CurrencyPill(bar, "Coins", -350, "icon.coin", "currency.coin");
    HeartPill(bar, 0);
    CurrencyPill(bar, "Bricks", 350, "icon.brick", "currency.brick");

    auto& plot = Child(e, kPlot, canvas);
    P::RectTransform::Ensure(plot).Place({0.5f, 0.5f}, {900, 860}, {0, 110});
    made.plot = &plot;

    auto& play = BigButton(canvas, kPlayButton, kPlay, "Play", "");
    // Face is found by the name BigButton gives it and used without a null check, so the two names
    // must agree. BigButton puts no Image on the root, which is why the graphic comes from the
    // child.
    play.AddComponent<P::Button>().SetTargetGraphic(play.transform().Find("Face")->gameObject().GetComponent<P::Image>());
    play.AddComponent<PlayBtn>();
    made.playButton = &play;

    auto& panel = Child(e, "BuildingPanel", canvas);
    // Stretched over the canvas, so the build button's offsets inside it mean the same as the play
    // button's on the canvas.
    P::RectTransform::Ensure(panel).Stretch();
    made.buildingPanel = &panel;
    auto& build = BigButton(panel, kBuildButton, kBuild, "Hold to build", "icon.brick");
    auto& hold = build.AddComponent<HoldToBuildBtn>();
    hold.brickPrefab = BuildingTemplates::kBrick;
    hold.moveSpeed = 1000;
    made.buildButton = &build;

    // A child of the canvas and not of the panel, so hiding the panel does not hide bricks in
    // flight.
    auto& bricks = Child(e, "FlyingBricks", canvas);
    P::RectTransform::Ensure(bricks).Stretch();
    hold.brickContainer = bricks;
    return made;
}

}  // namespace Emberlane
