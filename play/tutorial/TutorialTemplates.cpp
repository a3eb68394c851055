/*
 * Turns the tutorial look file of the content into engine templates. Register has ReadLook find
 * and parse the JSON, picks one of three builders by an entry's kind, and stores that builder with
 * a copy of the entry under its key. No objects are made at that point: the builder runs when the
 * template is used, on the root it is given. The builders share Box, Card and Full for layout and
 * pass handles to the parts they make on to the tutorial components.
 */
#include "play/tutorial/TutorialTemplates.h"

#include <string>

#include "platform/2d/SortingLayers.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/JsonValues.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/CatalogSprites.h"
#include "play/look/SpriteBuild.h"
#include "play/tutorial/TutorialBooster.h"
#include "play/tutorial/TutorialDragHand.h"
#include "play/tutorial/TutorialMask.h"
#include "play/tutorial/TutorialNote.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

constexpr P::Color kCard = P::Color::Hex(0xFFF3DC);
constexpr P::Color kInk = P::Color::Hex(0x3B2433);
constexpr P::Color kShade = P::Color(0.05f, 0.03f, 0.08f, 0.62f);
constexpr P::Color kGlow = P::Color::Hex(0xFFC93C);

struct Entry {
    std::string key, kind, text, icon, booster;
    // BuildNote always copies this over TutorialNote::seconds, so this default, not the
    // component's own, applies to an entry that sets no time.
    double seconds = 6;
    void Read(const P::AssetReader& in) {
        in.Read("key", key);
        in.Read("kind", kind);
        in.Read("text", text);
        in.Read("icon", icon);
        in.Read("booster", booster);
        in.Read("seconds", seconds);
    }
};

struct Look {
    std::vector<Entry> templates;
    void Read(const P::AssetReader& in) { in.Read("templates", templates); }
};

P::GameObject& Box(P::GameObject& parent, const std::string& name, P::Vec2 anchor, P::Vec2 size, P::Vec2 at) {
    auto& go = P::UiBuild::Child(parent.engine(), name, parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    return go;
}

// A card with an optional icon and its text, anchored at the top.
P::GameObject& Card(P::GameObject& parent, const Entry& e, float top) {
    // The offset is negated because y grows upwards: a `top` of 340 puts the card 340 below the
    // parent's upper edge.
    auto& card = Box(parent, "Card", {0.5f, 1}, {940, 150}, {0, -top});
    P::UiBuild::Fill(card, P::UiBuild::Rounded("tutorial.card", {940, 150}, 40), kCard);
    // Without an icon the text is 880 wide in the 940 card, 30 free on each side. With one it is
    // 750 wide and shifted by 65, so it runs from 160 to 910: the right margin stays 30 and the
    // left 160 is free for the icon.
    float textX = 0, textWidth = 880;
    if (!e.icon.empty()) {
        auto& icon = Box(card, "Icon", {0, 0.5f}, {110, 110}, {80, 0});
        P::UiBuild::Fill(icon, CatalogSprites::Of(parent.engine(), e.icon), P::Color::White());
        textX = 65;
        textWidth = 750;
    }
    auto& text = Box(card, "Text", {0.5f, 0.5f}, {textWidth, 130}, {textX, 0});
    P::UiBuild::Label(text, e.text, 38, kInk, true);
    return card;
}

void Full(P::GameObject& go) { P::RectTransform::Ensure(go).Stretch(); }

void BuildDrag(P::GameObject& root, const Entry& e) {
    Full(root);
    Card(root, e, 340);
    auto& drag = root.AddComponent<TutorialDragHand>();
    auto& hand = SpriteBuild::Child(root, "Hand", "icon.hand", P::SortingLayers::kForeground, 50, {0, 0, 0});
    hand.transform().SetLocalScale({0.6f, 0.6f, 1});
    // The hand starts hidden, and the component gets a handle to it.
    hand.gameObject().SetActive(false);
    drag.hand = P::Handle<P::GameObject>(hand.gameObject());
}

void BuildNote(P::GameObject& root, const Entry& e) {
    Full(root);
    Card(root, e, 340);
    root.AddComponent<TutorialNote>().seconds = e.seconds;
}

void BuildBooster(P::GameObject& root, const Entry& e) {
    P::Engine& engine = root.engine();
    Full(root);
    auto& tut = root.AddComponent<TutorialBooster>();
    // The names are matched exactly; any other leaves boosterType as the component initialised it.
    if (e.booster == "Shuffle") tut.boosterType = BoosterType::Shuffle;
    else if (e.booster == "TimeFreeze") tut.boosterType = BoosterType::TimeFreeze;
    else if (e.booster == "Defrost") tut.boosterType = BoosterType::Defrost;

    // The zero size is only a placeholder, as Full stretches the mask over its parent straight
    // away.
    auto& mask = Box(root, "MaskTutorial", {0.5f, 0.5f}, {0, 0}, {0, 0});
    Full(mask);
    P::UiBuild::Fill(mask, P::UiBuild::Rounded("tutorial.shade", {1080, 1920}, 0), kShade, true);
    auto& filter = mask.AddComponent<TutorialMask>();
    // The frame bars and the hand are children of Spot, so moving or resizing Spot, which
    // TutorialMask holds as maskRect, carries them along.
    auto& spot = Box(mask, "Spot", {0, 0}, {150, 150}, {0, 0});
    filter.maskRect = P::Handle<P::RectTransform>(P::RectTransform::Ensure(spot));
    const float edge = 10;
    struct Side {
        const char* name;
        P::Vec2 min, max;
    };
    for (const Side& s : {Side{"Top", {0, 1}, {1, 1}}, Side{"Bottom", {0, 0}, {1, 0}}, Side{"Left", {0, 0}, {0, 1}},
                          Side{"Right", {1, 0}, {1, 1}}}) {
        auto& bar = P::UiBuild::Child(engine, s.name, spot);
        auto& rect = P::RectTransform::Ensure(bar);
        rect.SetAnchors(s.min, s.max);
        // The size delta adds to the span between the anchors. Top has x from 0 to 1 and y fixed
        // at 1, so it gets {0, 10}: as wide as Spot and 10 high. Left gets {10, 0}.
        rect.SetSizeDelta({s.min.x == s.max.x ? edge : 0, s.min.y == s.max.y ? edge : 0});
        P::UiBuild::Fill(bar, P::UiBuild::Rounded("tutorial.edge", {edge, edge}, edge / 2), kGlow);
    }
    auto& hand = Box(spot, "Hand", {0.5f, 1}, {120, 120}, {-40, 80});
    P::UiBuild::Fill(hand, CatalogSprites::Of(engine, "icon.hand"), P::Color::White());
    // A child of the mask rather than of Spot, so the text stays in place when Spot moves.
    auto& card = Card(mask, e, 700);
    (void)card;
    tut.MaskTutorial = P::Handle<P::GameObject>(mask);
}

// On a missing catalog entry or an unreadable file the look comes back empty, so Register's loop
// has nothing to do.
Look ReadLook(P::Engine& engine) {
    Look look;
    auto& loader = engine.Service<P::AssetLoader>();
    const P::CatalogEntry* entry = loader.Catalog().Find(TutorialTemplates::kCatalogKey);
    if (!entry) {
        P::Log::Warning(std::string("No \"") + TutorialTemplates::kCatalogKey + "\" in the catalog; no tutorial templates");
        return look;
    }
    P::AssetReader::Json json;
    std::string error;
    const auto file = loader.ContentDirectory() / entry->file;
    if (!P::JsonValues::ReadFile(file, json, error)) {
        P::Log::Error("Tutorial look " + file.string() + ": " + error);
        return look;
    }
    P::DataAssetRegistry types;
    P::AssetReadState state;
    look.Read(P::AssetReader(json, types, state, TutorialTemplates::kCatalogKey, entry->file));
    return look;
}

}  // namespace

void TutorialTemplates::Register(P::Engine& engine) {
    // Binding the loop to a member of the temporary Look keeps the whole Look alive until the loop
    // ends.
    for (const Entry& e : ReadLook(engine).templates) {
        // Makes a repeated Register harmless; among entries with the same key, the first one
        // registered stays.
        if (e.key.empty() || engine.Templates().Has(e.key)) continue;
        void (*build)(P::GameObject&, const Entry&) = nullptr;
        if (e.kind == "drag") build = BuildDrag;
        else if (e.kind == "note") build = BuildNote;
        else if (e.kind == "booster") build = BuildBooster;
        if (!build) {
            P::Log::Warning("Tutorial template \"" + e.key + "\": unknown kind \"" + e.kind + "\"");
            continue;
        }
        // The entry is captured by copy because the list it comes from is gone once Register
        // returns.
        engine.Templates().Register(e.key, [build, e](P::GameObject& root) { build(root, e); });
    }
}

}  // namespace Emberlane
