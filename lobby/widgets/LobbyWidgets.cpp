/*
 * Assembles the lobby's overlay in code: a canvas root, the level plate, the popups, then two
 * columns of buttons. Local helpers make the shared button layout and the red dot, while Build
 * attaches the components that give each button its behaviour. The popups are made before the
 * buttons because the openers are handed the finished instances. Everything hangs below the root
 * that is returned.
 */
#include "lobby/widgets/LobbyWidgets.h"

#include "features/dailyreward/ui/DailyRewardTemplates.h"
#include "features/piggybank/ui/PiggyBankTemplates.h"
#include "features/starchest/ui/StarChestTemplates.h"
#include "lobby/ranking/RankingScreen.h"
#include "lobby/widgets/CurrentLevelTxt.h"
#include "lobby/widgets/DailyRewardRedNoti.h"
#include "lobby/widgets/LobbyAnalyticHandler.h"
#include "lobby/widgets/RateUsBtn.h"
#include "lobby/widgets/StarChestRedNoti.h"
#include "lobby/widgets/StarChestStatusTxt.h"
#include "lobby/widgets/TrackedButton.h"
#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/BindClick.h"
#include "play/look/CatalogSprites.h"
#include "play/look/OpenPanelButton.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;
using P::UiBuild::Child;
using P::UiBuild::Fill;

namespace {

constexpr P::Color kPlate = P::Color(0.1f, 0.05f, 0.14f, 0.55f);
constexpr P::Color kButtonFace = P::Color::Hex(0xFFF6E6);
constexpr P::Color kRed = P::Color::Hex(0xE5484D);
// The height fits the column spacing: tops at 300, 560 and 820 are 260 apart, which leaves gaps of
// 40 between buttons 220 tall.
constexpr P::Vec2 kSide{220, 220};

// The screen edge a button column keeps to; it decides the anchor corner and the sign of the
// horizontal inset.
enum class Side { Left, Right };

// A round-cornered button of a side column with an icon and a caption
// under it, its top `top` below the screen's top.
P::Button& SideButton(P::Engine& e, P::GameObject& root, const std::string& name, float top, const std::string& icon,
                      const std::string& caption, P::TextLabel** captionOut, Side side = Side::Right) {
    auto& go = Child(e, name, root);
    auto& rect = P::RectTransform::Ensure(go);
    // Both columns sit 40 in from their edge, so only the sign differs: a top of 300 gives {-40,
    // -300} on the right and {40, -300} on the left.
    if (side == Side::Right)
        rect.Place({1, 1}, kSide, {-40, -top});
    else
        rect.Place({0, 1}, kSide, {40, -top});
    auto& face = Fill(go, W::Rounded(kSide, 48), kButtonFace, true);
    auto& picture = Child(e, "Icon", go);
    // Icon and caption share the 220 of height without touching: the icon spans 18 to 138 from the
    // top, and the caption, 64 tall and 14 above the bottom, spans 142 to 206.
    P::RectTransform::Ensure(picture).Place({0.5f, 1}, {120, 120}, {0, -18});
    Fill(picture, CatalogSprites::Of(e, icon), P::Color::White());
    auto& text = Child(e, "Caption", go);
    P::RectTransform::Ensure(text).Place({0.5f, 0}, {210, 64}, {0, 14});
    auto& label = P::UiBuild::Label(text, caption, 36, W::kInk, true);
    // Lets a caller that rewrites the caption later get hold of its label; callers with a fixed
    // caption pass nullptr.
    if (captionOut) *captionOut = &label;
    auto& button = go.AddComponent<P::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

// The red dot on a button's top right corner.
P::Image& RedDot(P::Engine& e, P::GameObject& button) {
    auto& dot = Child(e, "RedNoti", button);
    // The offset pushes the dot 20 past the corner both ways, so 44 of its 64 still overlap the
    // button.
    P::RectTransform::Ensure(dot).Place({1, 1}, {64, 64}, {20, 20});
    // The circle itself is white; the red is given as the fill colour.
    auto& image = Fill(dot, P::Sprite::Shape("lobby.red_dot", P::SpriteSource::Shape::Circle, {64, 64},
                                             P::Color::White()),
                       kRed);
    // A child of the dot, so the mark disappears with it when RedNoti deactivates the dot's
    // object.
    auto& mark = Child(e, "Mark", dot);
    P::RectTransform::Ensure(mark).Stretch();
    P::UiBuild::Label(mark, "!", 44, P::Color::White(), true);
    return image;
}

// The name can be set after the component is added because TrackedButton reads it only when a
// click arrives.
void Track(P::GameObject& go, const char* eventName) { go.AddComponent<TrackedButton>().eventName = eventName; }

}  // namespace

P::GameObject& LobbyWidgets::Build(P::Engine& e, P::Transform& parent) {
    auto& root = e.CreateObject("LobbyWidgets", &parent);
    root.AddComponent<P::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<LobbyAnalyticHandler>();

    // The level plate, under the currency bar between the side columns.
    auto& level = Child(e, "CurrentLevel", root);
    P::RectTransform::Ensure(level).Place({0.5f, 1}, {380, 120}, {0, -300});
    Fill(level, W::Rounded({380, 120}, 60), kPlate);
    auto& levelText = Child(e, "Text", level);
    P::RectTransform::Ensure(levelText).Stretch();
    // Left empty for CurrentLevelTxt to fill. The label has to be added first, since that
    // component's Awake looks for it on this object.
    P::UiBuild::Label(levelText, "", 60, P::Color::White(), true);
    levelText.AddComponent<CurrentLevelTxt>();

    // The popups the buttons open.
    auto chestPopup = e.Instantiate(Zorvik::Features::StarChest::UI::StarChestTemplates::kPopup, &root.transform());
    auto dailyPanel = e.Instantiate(Zorvik::Features::Rewards::DailyReward::DailyRewardTemplates::kPanel,
                                    &root.transform());
    auto piggyPanel = e.Instantiate(Zorvik::Features::PiggyBank::UI::PiggyBankTemplates::kPanel, &root.transform());

    // SideButton fills this in through its captionOut parameter, so it is set before the next use.
    // The caption starts empty and StarChestStatusTxt writes the progress into it.
    P::TextLabel* status = nullptr;
    auto& chest = SideButton(e, root, "StarChestButton", 300, "icon.star", "", &status);
    status->gameObject().AddComponent<StarChestStatusTxt>();
    // Opening the popup, showing the dot and reporting the click are separate components on one
    // button, so each can be changed without touching the others.
    chest.gameObject().AddComponent<OpenPanelButton>().panel = chestPopup;
    chest.gameObject().AddComponent<StarChestRedNoti>().redNoti = P::Handle<P::Image>(RedDot(e, chest.gameObject()));
    Track(chest.gameObject(), kStarChestEvent);

    auto& daily = SideButton(e, root, "DailyRewardButton", 560, "icon.daily", "Daily", nullptr);
    daily.gameObject().AddComponent<OpenPanelButton>().panel = dailyPanel;
    daily.gameObject().AddComponent<DailyRewardRedNoti>().redNoti = P::Handle<P::Image>(RedDot(e, daily.gameObject()));
    Track(daily.gameObject(), kDailyRewardEvent);

    auto& rate = SideButton(e, root, "RateUsButton", 820, "icon.rate", "Rate us", nullptr);
    auto& rateUs = rate.gameObject().AddComponent<RateUsBtn>();
    // The callback refers to the component on the button's own object.
    BindClick(rateUs, &rate, [&rateUs] { rateUs.RateUs(); });
    Track(rate.gameObject(), kRateUsEvent);

    auto& ranking = SideButton(e, root, "RankingButton", 300, "icon.trophy", "Ranking", nullptr, Side::Left);
    // The engine is captured by reference and must outlive this binding.
    BindClick(ranking, &ranking, [&e] { RankingScreen::Open(e); });
    Track(ranking.gameObject(), kRankingEvent);

    auto& piggy = SideButton(e, root, "PiggyBankButton", 560, "icon.piggybank", "Piggy", nullptr, Side::Left);
    piggy.gameObject().AddComponent<OpenPanelButton>().panel = piggyPanel;
    return root;
}

}  // namespace Emberlane
