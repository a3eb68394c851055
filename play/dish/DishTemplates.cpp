/*
 * Builds the dish, the star trail and the level's top panel out of child objects, and wires the
 * finished parts into the components that drive them. Register only files the builders under their
 * keys. The panel's components carry the keys of the other two templates, so a dish served in play
 * instantiates the plate and its trails through the same registry. Child order and initial
 * visibility matter, because the dish and combo code relies on them.
 */
#include "play/dish/DishTemplates.h"

#include <string>

#include "platform/2d/SortingLayers.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/dish/ComboStarUI.h"
#include "play/dish/DishCompleteUI.h"
#include "play/dish/MenuOrderController.h"
#include "play/hud/LevelHudBuild.h"
#include "play/look/CatalogSprites.h"
#include "play/look/LevelLook.h"
#include "play/look/SpriteBuild.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using P::SortingLayers;

namespace {

// kTrack lies under both bars, while kGoal and kCombo tint one fill each.
constexpr P::Color kPanel = P::Color::Hex(0x3B2433);
constexpr P::Color kTrack = P::Color::Hex(0x22141D);
constexpr P::Color kGoal = P::Color::Hex(0x3FB950);
constexpr P::Color kCombo = P::Color::Hex(0xFF8A1F);
constexpr P::Color kInk = P::Color::Hex(0xFFF6E6);

// Builds the plate, three slots and the landing effect. The slots are filled by index, so their
// order decides which piece goes where.
void BuildDish(P::GameObject& root) {
    const LevelLook& look = LevelLook::Of(root.engine());
    auto& dish = root.AddComponent<DishCompleteUI>();
    SpriteBuild::Child(root, "Plate", "dish.plate", SortingLayers::kMeals, 0, {0, -0.08f, 0});
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the plate: the offsets are -1, 0 and 1 times the spacing.
        P::GameObject& slot = SpriteBuild::Empty(root, "Slot" + std::to_string(i),
                                                 {(static_cast<float>(i) - 1) * look.dishSlotSpacing, 0.02f, 0});
        // The slots fan out by 12, 0 and -12 degrees, and DishCompleteUI turns each piece to the
        // rotation of its slot.
        slot.transform().SetLocalRotation(static_cast<float>(1 - i) * 12.f);
        dish.Slots.emplace_back(slot);
    }
    auto& effect = SpriteBuild::Child(root, "Effect", "fx.spark", SortingLayers::kEffects, 0, {});
    auto& puff = effect.gameObject().AddComponent<PuffEffect>();
    puff.picture = P::Handle<P::SpriteRenderer>(effect);
    puff.startScale = 1.2f;
    puff.endScale = 3.2f;
    puff.rise = 0;
    puff.duration = 0.4;
    effect.SetAlpha(0);
    // The effect starts inactive; DishCompleteUI switches it on once all the pieces have landed.
    effect.gameObject().SetActive(false);
    dish.completeEffect = P::Handle<P::GameObject>(effect.gameObject());
    dish.mergeAudioClips = {"dish", "combo"};
}

void BuildStarTrail(P::GameObject& root) {
    auto& star = SpriteBuild::Child(root, "Star", "icon.star", SortingLayers::kForeground, 1, {});
    star.transform().SetLocalScale({0.32f, 0.32f, 1});
    // Glow has to stay the second child, because ComboStarUI finds it with GetChild(1) and shows
    // it partway through the flight. Its sorting order of 0 still draws it behind the star, which
    // has 1.
    auto& glow = SpriteBuild::Child(root, "Glow", "fx.spark", SortingLayers::kForeground, 0, {});
    glow.transform().SetLocalScale({0.7f, 0.7f, 1});
    glow.SetAlpha(0.7f);
    glow.gameObject().SetActive(false);
}

// Makes a rounded track with a fill inside it and returns the fill's image, the part whose amount
// changes during play. The track is reached as the parent of that image.
P::Image& Bar(P::Engine& e, P::GameObject& parent, const std::string& name, P::Vec2 size, P::Vec2 at, P::Color fill) {
    P::GameObject& track = P::UiBuild::Child(e, name, parent);
    P::RectTransform::Ensure(track).Place({0.5f, 1}, size, at);
    P::UiBuild::Fill(track, P::UiBuild::Rounded(name + ".track", size, size.y / 2), kTrack);
    P::GameObject& inner = P::UiBuild::Child(e, "Fill", track);
    P::RectTransform::Ensure(inner).Stretch(6, 6, 6, 6);
    // The fill is inset by 6 on each side, so its size shrinks by 12 and its radius by 6. The 560
    // x 56 goal bar gets a 548 x 44 fill with radius 22, half its height, so both shapes keep
    // fully round ends.
    auto& image = P::UiBuild::Fill(inner, P::UiBuild::Rounded(name + ".fill", {size.x - 12, size.y - 12}, size.y / 2 - 6), fill);
    image.SetFillMethod(P::Image::FillMethod::Horizontal);
    image.SetFillAmount(0);
    return image;
}

// Lays out the panel first and adds the controllers last, when the bars, labels and icons they
// refer to exist.
void BuildHud(P::GameObject& root) {
    P::Engine& e = root.engine();
    root.AddComponent<P::Canvas>().SetSortingOrder(DishTemplates::kHudSortingOrder);
    root.AddComponent<P::CanvasGroup>();

    P::GameObject& panel = P::UiBuild::Child(e, "TopPanel", root);
    auto& panelRect = P::RectTransform::Ensure(panel);
    // The anchors span the full width of the top edge, so a width delta of 0 makes the panel as
    // wide as its parent.
    panelRect.SetAnchors({0, 1}, {1, 1});
    panelRect.SetPivot({0.5f, 1});
    panelRect.SetSizeDelta({0, DishTemplates::kTopPanelHeight});
    P::UiBuild::Fill(panel, P::UiBuild::Rounded("hud.panel", {1080, DishTemplates::kTopPanelHeight}, 40), kPanel, true);

    // The parts are anchored to the panel's top centre: x counts from the middle, and a negative y
    // goes down.
    auto& goal = Bar(e, panel, "GoalBar", {560, 56}, {60, -40}, kGoal);
    P::GameObject& goalIcon = P::UiBuild::Child(e, "GoalIcon", panel);
    P::RectTransform::Ensure(goalIcon).Place({0.5f, 1}, {84, 84}, {-260, -26});
    P::UiBuild::Fill(goalIcon, CatalogSprites::Of(e, "hud.goal"), P::Color::White());

    P::GameObject& comboText = P::UiBuild::Child(e, "ComboText", panel);
    P::RectTransform::Ensure(comboText).Place({0.5f, 1}, {360, 64}, {-300, -130});
    auto& comboLabel = P::UiBuild::Label(comboText, "Combo 1", 44, kInk, true);
    auto& comboBar = Bar(e, panel, "ComboBar", {420, 34}, {-270, -180}, kCombo);

    P::GameObject& starIcon = P::UiBuild::Child(e, "StarIcon", panel);
    P::RectTransform::Ensure(starIcon).Place({0.5f, 1}, {88, 88}, {300, -130});
    P::UiBuild::Fill(starIcon, CatalogSprites::Of(e, "icon.star"), P::Color::White());
    P::GameObject& starText = P::UiBuild::Child(e, "StarText", panel);
    P::RectTransform::Ensure(starText).Place({0.5f, 1}, {160, 72}, {420, -130});
    // This text matches the starting Star of 0 and stays until the first trails land, since
    // ComboStarUI does not rewrite the star label every frame as it does the combo label.
    auto& starLabel = P::UiBuild::Label(starText, "0", 52, kInk, true);

    // Bar returned the fill, so its parent is taken to hand over the whole goal bar.
    LevelHudBuild::Add(root, panel, goal.transform().Parent()->gameObject());

    auto& orders = root.AddComponent<MenuOrderController>();
    orders.DishCompleteTmp = DishTemplates::kDish;
    orders.mealBarFillAmount = P::Handle<P::Image>(goal);

    // The camera and the two particle handles are not set in this builder. ComboStarUI skips
    // absent effects, but without a camera its trails fly to the world origin.
    auto& combo = root.AddComponent<ComboStarUI>();
    combo.imgBarCommbo = P::Handle<P::Image>(comboBar);
    combo.txtCombo = P::Handle<P::TextLabel>(comboLabel);
    combo.txtStar = P::Handle<P::TextLabel>(starLabel);
    combo.starImage = P::Handle<P::GameObject>(starIcon);
    combo.trailStarGO = DishTemplates::kStarTrail;
}

}  // namespace

void DishTemplates::Register(P::Engine& engine) {
    engine.Templates().Register(kDish, BuildDish);
    engine.Templates().Register(kStarTrail, BuildStarTrail);
    engine.Templates().Register(kHud, BuildHud);
}

}  // namespace Emberlane
