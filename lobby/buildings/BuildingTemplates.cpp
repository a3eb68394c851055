/*
 * Registers builders that assemble the lobby's objects in code: buildings, the flying brick and
 * the completion burst. Register stores a function per key, and the objects are made when a
 * template is instantiated. BuildBuilding reads the look for its key, lays out the plot and
 * ground, then has BuildPart add each part and hand it to the Building component. The handles set
 * along the way are what BuildingPart later uses to show its fill, label and sprites.
 */
#include "lobby/buildings/BuildingTemplates.h"

#include "lobby/build/MoveToTarget.h"
#include "lobby/buildings/Building.h"
#include "lobby/buildings/BuildingPart.h"
#include "lobby/buildings/PartRewards.h"
#include "lobby/look/BuildingLook.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/CatalogSprites.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

constexpr P::Color kPill = P::Color::Hex(0x3B2433);
constexpr P::Color kInk = P::Color::Hex(0xFFF6E6);
constexpr P::Color kOutline{0.16f, 0.12f, 0.2f, 0.35f};

// Builds one part under the building and wires its component. The numbers, text and rewards come
// from the look, while the burst template is the same for every part.
void BuildPart(P::Engine& e, P::GameObject& building, Building& owner, const BuildingPartLook& look) {
    auto& go = P::UiBuild::Child(e, look.name, building);
    P::RectTransform::Ensure(go).Place({0.5f, 0.5f}, look.size, look.position);
    auto& part = go.AddComponent<BuildingPart>();
    part.neededBricks = look.neededBricks;
    part.description = look.description;
    part.completeSprite = look.completeSprite.empty() ? nullptr : CatalogSprites::Of(e, look.completeSprite);
    part.rewards = PartRewards::Make(look.rewards, look.name);
    part.completeVfxPrefab = BuildingTemplates::kPartBurst;
    // Back and front share this sprite and both stretch over the part, so the rising fill lines up
    // exactly with the dim outline beneath it.
    auto sprite = CatalogSprites::Of(e, look.sprite);

    auto& back = P::UiBuild::Child(e, "Back", go);
    P::RectTransform::Ensure(back).Stretch();
    part.backLayer = P::UiBuild::Fill(back, sprite, kOutline);
    auto& front = P::UiBuild::Child(e, "Front", go);
    P::RectTransform::Ensure(front).Stretch();
    auto& fill = P::UiBuild::Fill(front, sprite, look.tint);
    fill.SetFillMethod(P::Image::FillMethod::Vertical);
    fill.SetFillOrigin(P::Image::FillOrigin::Bottom);
    // Starts empty; BuildingPart::ShowFill raises it as a fraction, so 0.25 shows the lowest
    // quarter of the picture.
    fill.SetFillAmount(0);
    part.frontLayer = fill;

    auto& pill = P::UiBuild::Child(e, "NeedBricks", go);
    P::RectTransform::Ensure(pill).Place({0.5f, 0.5f}, {190, 70}, {0, 0});
    // The radius is half the height of 70, which makes the ends fully round.
    P::UiBuild::Fill(pill, P::UiBuild::Rounded("lobby.need_pill", {190, 70}, 35), kPill);
    auto& text = P::UiBuild::Child(e, "Text", pill);
    P::RectTransform::Ensure(text).Stretch(8, 0, 8, 0);
    // The text starts empty because BuildingPart::RefreshLabel writes it, and hides the whole pill
    // once no bricks remain.
    part.neededBricksText = P::UiBuild::Label(text, "", 44, kInk, true);
    part.neededBricksPanel = pill;
    // buildingParts follows the order of the look's parts. Saved records identify parts by
    // position, so reordering the look can attach stored counts to different parts.
    owner.buildingParts.emplace_back(part);
}

void BuildBuilding(P::GameObject& root, const std::string& key) {
    P::Engine& e = root.engine();
    const BuildingLook& look = BuildingLooks::Of(e, key);
    P::RectTransform::Ensure(root).Stretch();
    auto& building = root.AddComponent<Building>();
    auto& bg = P::UiBuild::Child(e, "Plot", root);
    P::RectTransform::Ensure(bg).Stretch();
    building.buildingBG = P::UiBuild::Fill(bg, P::UiBuild::Rounded("lobby.plot", {900, 860}, 60), look.plot);
    auto& ground = P::UiBuild::Child(e, "Ground", root);
    P::RectTransform::Ensure(ground).Place({0.5f, 0}, {900, 70}, {0, 0});
    P::UiBuild::Fill(ground, P::UiBuild::Rounded("lobby.ground", {900, 70}, 35), P::Color::Hex(0x8D6E4A));
    for (const auto& part : look.parts) BuildPart(e, root, building, part);

    auto& finished = P::UiBuild::Child(e, "Finished", root);
    P::RectTransform::Ensure(finished).Place({0.5f, 1}, {620, 96}, {0, -70});
    P::UiBuild::Fill(finished, P::UiBuild::Rounded("lobby.finished", {620, 96}, 48), P::Color::Hex(0xFFC933));
    auto& label = P::UiBuild::Child(e, "Text", finished);
    P::RectTransform::Ensure(label).Stretch();
    P::UiBuild::Label(label, "\xE2\x98\x85 " + look.title + " finished \xE2\x98\x85", 48, P::Color::Hex(0x4A3657), true);
    // The ribbon is built with the rest but kept inactive; the Building component receives its
    // handle on the next line.
    finished.SetActive(false);
    building.finishedAnimation = finished;
}

void BuildBrick(P::GameObject& root) {
    P::Engine& e = root.engine();
    P::RectTransform::Ensure(root).Place({0.5f, 0.5f}, {BuildingTemplates::kBrickSize, BuildingTemplates::kBrickSize});
    P::UiBuild::Fill(root, CatalogSprites::Of(e, "icon.brick"), P::Color::White());
    auto& flight = root.AddComponent<MoveToTarget>();
    // The offset has no vertical component, so the variation is confined to the horizontal.
    flight.randomOffset = {60, 0};
    flight.sfxWhenReach = "drop";
}

// The sparkles over the canvas centre when a part is finished.
void BuildBurst(P::GameObject& root) {
    // Nothing here animates or removes the burst. BuildingPart::Complete scales it from 0.3 to
    // 1.2, so the 420 square grows from 126 to 504 units, and then destroys it.
    P::Engine& e = root.engine();
    P::RectTransform::Ensure(root).Place({0.5f, 0.5f}, {420, 420});
    P::UiBuild::Fill(root, CatalogSprites::Of(e, "lobby.sparkle"), P::Color::White());
}

}  // namespace

void BuildingTemplates::Register(P::Engine& engine) {
    auto& templates = engine.Templates();
    for (const auto& key : BuildingLooks::Config(engine).BuildingPrefabs()) {
        // Skipping known keys allows repeated calls, and also covers a key that occurs twice in
        // the sequence.
        if (templates.Has(key)) continue;
        const std::string name = BuildingLooks::Of(engine, key).name;
        // The key is captured by value because the builder runs later, after the loop's reference
        // has ended. A look without a name is registered under its key.
        templates.Register(key, [key](P::GameObject& root) { BuildBuilding(root, key); }, name.empty() ? key : name);
    }
    if (!templates.Has(kBrick)) templates.Register(kBrick, BuildBrick);
    if (!templates.Has(kPartBurst)) templates.Register(kPartBurst, BuildBurst);
}

}  // namespace Emberlane
