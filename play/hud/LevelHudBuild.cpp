/*
 * Builds the level display's objects in code and wires them to the components that run them. Add
 * puts a LevelInfoUI on the root first, then stores a handle in it for each label or object it
 * will change later. Labels that show live values start empty: LevelInfoUI fills the level, goal
 * and clock texts, and each counter's CurrencyItemUI fills its own.
 */
#include "play/hud/LevelHudBuild.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/hud/CurrencyItemUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/look/CatalogSprites.h"
#include "play/look/OpenPanelButton.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

constexpr P::Color kInk = P::Color::Hex(0xFFF6E6);
constexpr P::Color kPill = P::Color::Hex(0x3B2433);
constexpr P::Color kWarn = P::Color::Hex(0xE5484D);
constexpr P::Color kHard = P::Color::Hex(0xB4232A);

// Returns the label rather than its object, so a caller can keep a handle to it; captions that
// never change ignore the result.
P::TextLabel& Text(P::GameObject& parent, const std::string& name, P::Vec2 anchor, P::Vec2 size, P::Vec2 at,
                   const std::string& text, float fontSize) {
    auto& go = P::UiBuild::Child(parent.engine(), name, parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    return P::UiBuild::Label(go, text, fontSize, kInk, true);
}

P::GameObject& Icon(P::GameObject& parent, const std::string& name, const std::string& key, P::Vec2 anchor, P::Vec2 size,
                    P::Vec2 at) {
    auto& go = P::UiBuild::Child(parent.engine(), name, parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    // White as the fill colour is meant to leave the sprite's own colours as drawn.
    P::UiBuild::Fill(go, CatalogSprites::Of(parent.engine(), key), P::Color::White());
    return go;
}

// A counter pill under the top panel: the icon and the amount.
void Counter(P::GameObject& root, const std::string& name, float x, const std::string& icon,
             CurrencyItemUI::CurrencyType type) {
    P::Engine& e = root.engine();
    auto& pill = P::UiBuild::Child(e, name, root);
    constexpr P::Vec2 size{250, LevelHudBuild::kCounterHeight};
    // The anchor is the top centre, so the distance from the top goes in as a negative y: -244.
    P::RectTransform::Ensure(pill).Place({0.5f, 1}, size, {x, -LevelHudBuild::kCountersTop});
    // A corner radius of half the height, 76 / 2 = 38, makes the ends full half circles.
    P::UiBuild::Fill(pill, P::UiBuild::Rounded("hud.pill", size, size.y / 2), kPill);
    Icon(pill, "Icon", icon, {0, 0.5f}, {68, 68}, {10, 0});
    auto& counter = pill.AddComponent<CurrencyItemUI>();
    // The type picks which amount Refresh writes; left at None, the pill would stay blank.
    counter.currencyType = type;
    counter.txtValue = P::Handle<P::TextLabel>(Text(pill, "Text", {0.5f, 0.5f}, {160, 70}, {36, 0}, "", 48));
}

}  // namespace

void LevelHudBuild::Add(P::GameObject& root, P::GameObject& panel, P::GameObject& goalBar) {
    P::Engine& e = root.engine();
    auto& info = root.AddComponent<LevelInfoUI>();

    Text(panel, "LevelCaption", {0.5f, 1}, {150, 60}, {-455, -24}, "Level", 40);
    info.txtLevel = P::Handle<P::TextLabel>(Text(panel, "LevelText", {0.5f, 1}, {120, 72}, {-455, -76}, "", 60));
    // The goal text hangs on the goal bar, unlike the level and clock texts on the panel.
    info.txtMealRemain = P::Handle<P::TextLabel>(Text(goalBar, "GoalText", {0.5f, 0.5f}, {400, 56}, {0, 0}, "", 40));

    // Created ahead of the clock icon and time text, so it comes earlier among the panel's
    // children.
    auto& warn = P::UiBuild::Child(e, "TimeOverFX", panel);
    P::RectTransform::Ensure(warn).Place({0.5f, 1}, {300, 96}, {95, -116});
    P::UiBuild::Fill(warn, P::UiBuild::Rounded("hud.warn", {300, 96}, 48), kWarn);
    // Hidden until LevelInfoUI's Warn switches it on; BonusTime switches it off again.
    warn.SetActive(false);
    info.TimeOverFX = P::Handle<P::GameObject>(warn);
    Icon(panel, "ClockIcon", "icon.item.gametime", {0.5f, 1}, {72, 72}, {0, -128});
    info.txtTime = P::Handle<P::TextLabel>(Text(panel, "TimeText", {0.5f, 1}, {190, 80}, {140, -124}, "", 58));

    // The two pills mirror each other, 395 units either side of the centre.
    Counter(root, "Coins", -395, "icon.coin", CurrencyItemUI::CurrencyType::Coin);
    Counter(root, "Hearts", 395, "icon.heart", CurrencyItemUI::CurrencyType::Heart);

    // The object's name is a public constant, so other code can refer to the button without
    // repeating the text.
    auto& settings = P::UiBuild::Child(e, kSettingsButton, panel);
    P::RectTransform::Ensure(settings).Place({0.5f, 1}, {96, 96}, {470, -16});
    P::UiBuild::Fill(settings, CatalogSprites::Of(e, "icon.settings"), P::Color::White(), true);
    settings.AddComponent<P::Button>();
    settings.AddComponent<OpenPanelButton>();

    auto& hard = P::UiBuild::Child(e, "HardLevel", root);
    P::RectTransform::Ensure(hard).Place({0.5f, 0.5f}, {760, 160}, {0, 200});
    P::UiBuild::Fill(hard, P::UiBuild::Rounded("hud.hard", {760, 160}, 80), kHard);
    Text(hard, "Text", {0.5f, 0.5f}, {700, 140}, {0, 0}, "Hard Level!", 76);
    // Stays hidden unless LevelInfoUI shows it for a moment at the start of a level.
    hard.SetActive(false);
    info.hardGO = P::Handle<P::GameObject>(hard);
}

}  // namespace Emberlane
