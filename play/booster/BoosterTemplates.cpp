/*
 * Builds the object trees of two templates in code: the booster bar and the purchase popup.
 * Register hands the engine a builder function for each key, and a builder fills the root it is
 * given. Small helpers place boxes, badges and buttons; the builders then store handles to the
 * created parts in the booster, hint and popup components, which find their widgets only through
 * those handles. The freeze overlay, the hint hands and the popup's content are left inactive for
 * other code to show.
 */
#include "play/booster/BoosterTemplates.h"

#include <string>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/booster/AutoPackBoosterUI.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/booster/DefrostBooster.h"
#include "play/booster/ShuffleBooster.h"
#include "play/booster/TimeFreezeBooster.h"
#include "play/hint/HintHandManager.h"
#include "play/look/CatalogSprites.h"
#include "play/look/PopupBuild.h"
#include "play/meal/MealTemplates.h"
#include "play/outcome/OutcomeTemplates.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;

namespace {

// Colours shared by the helpers below: button face and rim, the two badges, the frost overlay and
// the advert button. The frost alone is translucent, at alpha 0.36, so the board stays visible
// beneath it.
constexpr P::Color kButton = P::Color::Hex(0xFFF3DC);
constexpr P::Color kRim = P::Color::Hex(0x3B2433);
constexpr P::Color kCount = P::Color::Hex(0xE5484D);
constexpr P::Color kAdd = P::Color::Hex(0x3FB950);
constexpr P::Color kFrost = P::Color(0.55f, 0.8f, 1.0f, 0.36f);
constexpr P::Color kAdvert = P::Color::Hex(0x7A5AF8);
const std::string kPlay = "\xE2\x96\xB6 ";
// The purchase popup's icon takes its picture's native size (the booster
// pictures are 128 pixels); its object's scale draws it this large.
constexpr float kIconPixels = 128;
// Applied as a scale of 220 / 128, about 1.72, because BuyBoosterPopup::Show resets the icon to
// native size at each opening and would undo a larger rect.
constexpr float kIconShown = 220;

// Creates a named child of `parent` and places its rect. Callers that want a full-screen box pass
// zero sizes and call Stretch afterwards.
P::GameObject& Box(P::GameObject& parent, const std::string& name, P::Vec2 anchor, P::Vec2 size, P::Vec2 at) {
    auto& go = P::UiBuild::Child(parent.engine(), name, parent);
    P::RectTransform::Ensure(go).Place(anchor, size, at);
    return go;
}

// A round badge on the button's top right corner with `text` on it.
P::GameObject& Badge(P::GameObject& button, const std::string& name, P::Color color, const std::string& text,
                     P::TextLabel** label) {
    // The radius of 28 is half the height of 56, which makes the ends full half circles.
    auto& badge = Box(button, name, {1, 1}, {76, 56}, {-4, -4});
    P::UiBuild::Fill(badge, P::UiBuild::Rounded("booster.badge", {76, 56}, 28), color);
    auto& textGo = Box(badge, "Text", {0.5f, 0.5f}, {76, 50}, {0, 0});
    auto& l = P::UiBuild::Label(textGo, text, 34, P::Color::White(), true);
    // `label` may be null: the add badge's "+" stays fixed, while the count's label is handed back
    // so that the booster can rewrite it.
    if (label) *label = &l;
    return badge;
}

// Builds one bar button and returns its booster component, so that the caller can set the fields
// particular to TBooster.
template <class TBooster>
TBooster& Button(P::GameObject& bar, const std::string& name, float x, const std::string& icon) {
    P::Engine& e = bar.engine();
    const float size = BoosterTemplates::kButtonSize;
    // With a size of 124 the vertical offset is 150 + 14 + 62 = 226, half a button above the row's
    // lower edge at 164.
    auto& go = Box(bar, name, {0.5f, 0}, {size, size}, {x, 150 + 14 + size / 2});
    P::UiBuild::Fill(go, P::UiBuild::Rounded("booster.rim", {size, size}, 30), kRim, true);
    // Must be on the object before the booster's Awake runs, since Awake looks for the Button
    // there and binds no click without one.
    go.AddComponent<P::Button>();
    // The face is 112 across inside the 124 rim, leaving a border of 6 on each side; the icon is
    // 88.
    auto& face = Box(go, "Face", {0.5f, 0.5f}, {size - 12, size - 12}, {0, 0});
    P::UiBuild::Fill(face, P::UiBuild::Rounded("booster.face", {size - 12, size - 12}, 26), kButton);
    auto& iconGo = Box(go, "Icon", {0.5f, 0.5f}, {size - 36, size - 36}, {0, 0});
    auto& iconImage = P::UiBuild::Fill(iconGo, CatalogSprites::Of(e, icon), P::Color::White());
    auto& booster = go.AddComponent<TBooster>();
    booster.iconImg = P::Handle<P::Image>(iconImage);
    P::TextLabel* amount = nullptr;
    // The "0" stands only until BoosterUI::Start writes the held count and picks which of the two
    // badges shows.
    booster.amountGO = P::Handle<P::GameObject>(Badge(go, "Amount", kCount, "0", &amount));
    booster.txtAmount = P::Handle<P::TextLabel>(amount);
    booster.btnAdd = P::Handle<P::GameObject>(Badge(go, "Add", kAdd, "+", nullptr));
    return booster;
}

// A hint hand for the button at the same `x`, 30 to its right and at height 150 + 14 + 124 + 30 =
// 318, so that it overlaps the button's upper part. It starts hidden.
P::GameObject& Hand(P::GameObject& bar, const std::string& name, float x) {
    const float size = BoosterTemplates::kButtonSize;
    auto& hand = Box(bar, name, {0.5f, 0}, {110, 110}, {x + 30, 150 + 14 + size + 30});
    P::UiBuild::Fill(hand, CatalogSprites::Of(bar.engine(), "icon.hand"), P::Color::White());
    hand.SetActive(false);
    return hand;
}

// Builds the overlay, the four buttons and the three hint hands under one canvas.
void BuildBar(P::GameObject& root) {
    P::Engine& e = root.engine();
    root.AddComponent<P::Canvas>().SetSortingOrder(BoosterTemplates::kBarSortingOrder);
    P::RectTransform::Ensure(root).Stretch();

    // The frozen clock: a frosted screen that lets every touch through.
    auto& freeze = Box(root, "FreezeOverlay", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretch replaces the zero size given to Box, so the overlay covers the whole canvas.
    P::RectTransform::Ensure(freeze).Stretch();
    P::UiBuild::Fill(freeze, P::UiBuild::Rounded("booster.frost", {1080, 1920}, 0), kFrost);
    auto& card = Box(freeze, "Card", {0.5f, 1}, {620, 130}, {0, -350});
    P::UiBuild::Fill(card, P::UiBuild::Rounded("booster.frost.card", {620, 130}, 65), P::Color::Hex(0xE8F6FF));
    auto& flake = Box(card, "Flake", {0, 0.5f}, {100, 100}, {80, 0});
    P::UiBuild::Fill(flake, CatalogSprites::Of(e, "icon.freeze"), P::Color::White());
    auto& caption = Box(card, "Text", {0.5f, 0.5f}, {440, 90}, {50, 0});
    P::UiBuild::Label(caption, "Time frozen!", 56, P::Color::Hex(0x0B4F8A), true);
    // Hidden until the clock is frozen; the time-freeze booster gets its handle below.
    freeze.SetActive(false);

    auto& barGo = Box(root, "Bar", {0.5f, 0}, {1080, 0}, {0, 0});
    P::RectTransform::Ensure(barGo).Stretch();
    auto& group = barGo.AddComponent<P::CanvasGroup>();
    // The bar starts dimmed and takes no touches; its buttons respond only once the group blocks
    // raycasts again.
    group.SetAlpha(0.5f);
    group.SetBlocksRaycasts(false);

    // Multiples of -1.5, -0.5, 0.5 and 1.5 centre four buttons at -345, -115, 115 and 345, with
    // gaps of 230 - 124 = 106. The hands below reuse these multiples, so moving a button means
    // moving its hand.
    const float step = 230;
    auto& pack = Button<AutoPackBoosterUI>(barGo, "AutoPackBooster", -1.5f * step, "icon.booster.autopack");
    pack.mealPrf = MealTemplates::kMeal;
    Button<ShuffleBooster>(barGo, "ShuffleBooster", -0.5f * step, "icon.booster.shuffle");
    auto& timeFreeze = Button<TimeFreezeBooster>(barGo, "TimeFreezeBooster", 0.5f * step, "icon.booster.timefreeze");
    timeFreeze.freezeUI = P::Handle<P::GameObject>(freeze);
    Button<DefrostBooster>(barGo, "DefrostBooster", 1.5f * step, "icon.booster.defrost").hammaerGO =
        MealTemplates::kOpenHiddenVfx;  // a puff on each thawed piece

    // The hands hang from the root, not the bar, so the bar's dimmed group does not fade them. The
    // defrost button has none.
    auto& hands = root.AddComponent<HintHandManager>();
    hands.HintAutoPack = P::Handle<P::GameObject>(Hand(root, "HintAutoPack", -1.5f * step));
    hands.HintShuffleBooster = P::Handle<P::GameObject>(Hand(root, "HintShuffle", -0.5f * step));
    hands.HintFreezeBooster = P::Handle<P::GameObject>(Hand(root, "HintFreeze", 0.5f * step));
}

// Builds the popup with its component on the root and everything visible under Content, which lets
// the component stay active while the popup is closed.
void BuildPopup(P::GameObject& root) {
    P::Engine& e = root.engine();
    root.AddComponent<P::Canvas>().SetSortingOrder(OutcomeTemplates::kPopupOrder);
    auto& popup = root.AddComponent<BuyBoosterPopup>();
    auto& content = Box(root, "Content", {0.5f, 0.5f}, {0, 0}, {0, 0});
    P::RectTransform::Ensure(content).Stretch();
    W::Dim(e, content);
    auto& panel = PopupBuild::Panel(content, {900, 960}, "Booster");
    // Uses the picture's own 128 pixels as its size and leaves the enlargement to the scale.
    auto& icon = Box(panel, "Icon", {0.5f, 1}, {kIconPixels, kIconPixels}, {0, -150});
    icon.transform().SetLocalScale({kIconShown / kIconPixels, kIconShown / kIconPixels, 1});
    // The auto-pack picture is only a starting value; Show puts in the one for the booster on
    // sale.
    popup.imgIcon = P::Handle<P::Image>(P::UiBuild::Fill(icon, CatalogSprites::Of(e, "icon.booster.autopack"), P::Color::White()));
    popup.txtDescription = P::Handle<P::TextLabel>(PopupBuild::Line(panel, "Description", 440, "", 42));
    auto& refused = PopupBuild::Line(panel, "Refused", 520, "Nothing for it to do right now", 40);
    refused.SetColor(P::Color::Hex(0xB4232A));
    // Hidden until a press is refused; Show hides it again for the next booster.
    refused.gameObject().SetActive(false);
    popup.txtRefused = P::Handle<P::TextLabel>(refused);
    // The label is made from kPrice, the same constant that is charged. Awake binds the clicks
    // through these three button handles, so they must be set before it runs.
    popup.btnCoin = P::Handle<P::Button>(
        PopupBuild::Button(panel, "CoinButton", 0.27f, 64, W::kYes, std::to_string(BuyBoosterPopup::kPrice), "icon.coin"));
    popup.btnWatchAds = P::Handle<P::Button>(PopupBuild::Button(panel, "AdsButton", 0.73f, 64, kAdvert, kPlay + "Free"));
    popup.btnClose = P::Handle<P::Button>(PopupBuild::Close(panel));
    popup.Content = P::Handle<P::GameObject>(content);
    popup.sprAutoPack = CatalogSprites::Of(e, "icon.booster.autopack");
    popup.sprShuffle = CatalogSprites::Of(e, "icon.booster.shuffle");
    popup.sprFreeze = CatalogSprites::Of(e, "icon.booster.timefreeze");
    popup.sprDefrost = CatalogSprites::Of(e, "icon.booster.defrost");
    // Deactivates only the content: IsShown reads this object's state, and Show and HidePopup
    // switch it.
    content.SetActive(false);
}

}  // namespace

// Must run before either key is instantiated.
void BoosterTemplates::Register(P::Engine& engine) {
    engine.Templates().Register(kBoosterBar, BuildBar);
    engine.Templates().Register(kBuyBoosterPopup, BuildPopup);
}

}  // namespace Emberlane
