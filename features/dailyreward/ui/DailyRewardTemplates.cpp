/*
 * Builds the object trees of the daily reward panel and of one advert card in code, and registers
 * both builders under their template names. The panel builder makes the free card, an empty advert
 * row, the progress track and the close button, and wires them into the controller's handles. The
 * advert cards are not made with the panel: the controller instantiates the card template into the
 * row, once per advert reward. Small helpers share the icon, cover and button layouts between the
 * cards. Most positions are worked out from one another, so changing one size usually means
 * checking its neighbours.
 */
#include "features/dailyreward/ui/DailyRewardTemplates.h"

#include "economy/ui/RewardIconUI.h"
#include "features/dailyreward/ui/AdRewardProgressBar.h"
#include "features/dailyreward/ui/DailyRewardLook.h"
#include "features/dailyreward/ui/DailyRewardUIController.h"
#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuild.h"
#include "play/look/CatalogSprites.h"
#include "play/look/PanelCloser.h"
#include "play/look/PopupBuild.h"
#include "services/notify/PopupWidgets.h"

namespace Zorvik::Features::Rewards::DailyReward {

using namespace Platform;
using B = Emberlane::PopupBuild;
using W = Utilities::NotifyPopup::PopupWidgets;

namespace {

constexpr Color kCard = Color::Hex(0xF3E2C7);
constexpr Color kAdvert = Color::Hex(0x7A5AF8);
constexpr Color kClaimedTint = Color(0.25f, 0.6f, 0.3f, 0.35f);
constexpr Color kLockedTint = Color(0.12f, 0.08f, 0.16f, 0.45f);
constexpr Color kTrack = Color::Hex(0xE8D7BE);
constexpr Vec2 kAdCard{250, 400};
constexpr float kAdSpacing = 30;
// Three cards and the two gaps between them: 3 * 250 + 2 * 30 = 810. The row and the progress
// track under it both take their width from this, so a fourth card would need a new factor here.
constexpr float kAdRow = 3 * kAdCard.x + 2 * kAdSpacing;

// A reward icon with its amount under it, between `top` and `bottom` of `parent`.
RewardIconUI& Icon(Engine& e, GameObject& parent, float top, float bottom, float iconSize) {
    auto& root = UiBuild::Child(e, "Reward", parent);
    RectTransform::Ensure(root).Stretch(0, bottom, 0, top);
    auto& picture = UiBuild::Child(e, "Icon", root);
    RectTransform::Ensure(picture).Place({0.5f, 1}, {iconSize, iconSize}, {0, -10});
    auto& image = UiBuild::Fill(picture, nullptr, Color::White());
    image.SetPreserveAspect(true);
    auto& text = UiBuild::Child(e, "Amount", root);
    // The amount starts where the picture ends, 10 below the top plus the icon's height. On the
    // advert card that is 130, and the 60 high label ends at 190, inside the 200 left of the
    // card's 400 by the insets 20 and 180. A larger icon needs smaller insets.
    RectTransform::Ensure(text).Place({0.5f, 1}, {240, 60}, {0, -iconSize - 10});
    auto& label = UiBuild::Label(text, "", 52, W::kInk, true);
    auto& ui = root.AddComponent<RewardIconUI>();
    ui.icon = Handle<Image>(image);
    ui.description = Handle<TextLabel>(label);
    ui.showSingleAmount = true;
    return ui;
}

// A cover over the card: a tint with a round badge on its top right corner.
GameObject& Cover(Engine& e, GameObject& card, const std::string& name, Color tint, Color badge,
                  const std::string& glyph, Vec2 size) {
    auto& cover = UiBuild::Child(e, name, card);
    RectTransform::Ensure(cover).Stretch();
    UiBuild::Fill(cover, W::Rounded(size, 36), tint);
    auto& mark = UiBuild::Child(e, "Mark", cover);
    RectTransform::Ensure(mark).Place({1, 1}, {84, 84}, {-8, -8});
    // The shape is white and takes its colour from the fill, so the claimed and the locked cover
    // can share one shape name with different badge colours.
    UiBuild::Fill(mark, Sprite::Shape("daily.badge", SpriteSource::Shape::Circle, {84, 84}, Color::White()), badge);
    auto& glyphGo = UiBuild::Child(e, "Glyph", mark);
    RectTransform::Ensure(glyphGo).Stretch();
    UiBuild::Label(glyphGo, glyph, 52, Color::White(), true);
    return cover;
}

// A small button `lift` above the card's bottom edge.
Button& CardButton(Engine& e, GameObject& card, const std::string& caption, Color color, float width, float lift) {
    auto& root = UiBuild::Child(e, "ClaimButton", card);
    const Vec2 size{width, 96};
    RectTransform::Ensure(root).Place({0.5f, 0}, size, {0, lift});
    auto& face = UiBuild::Fill(root, W::Rounded(size, 44), color, true);
    auto& text = UiBuild::Child(e, "Text", root);
    RectTransform::Ensure(text).Stretch(8, 4, 8, 0);
    UiBuild::Label(text, caption, 38, Color::White(), true);
    auto& button = root.AddComponent<Button>();
    // The button's graphic is the rounded face on the same object, not the caption, which is a
    // child.
    button.SetTargetGraphic(&face);
    return button;
}

// Builds one advert card and fills the handles of its item component. From the bottom edge up, the
// button covers 24 to 120, the advert count 130 to 186, and the reward's amount ends at 190, so
// the parts stack with little room to spare; moving one means moving the others.
void BuildAdItem(GameObject& root) {
    Engine& e = root.engine();
    RectTransform::Ensure(root).Place({0.5f, 0.5f}, kAdCard);
    UiBuild::Fill(root, W::Rounded(kAdCard, 36), kCard);
    auto& item = root.AddComponent<DailyAdRewardItemUI>();
    item.icon = Handle<RewardIconUI>(Icon(e, root, 20, 180, 120));
    auto& count = UiBuild::Child(e, "AdsCount", root);
    RectTransform::Ensure(count).Place({0.5f, 0}, {220, 56}, {0, 130});
    item.numAdsToClaimTxt = Handle<TextLabel>(UiBuild::Label(count, "0/1", 44, W::kInk, true));
    item.claimButton = Handle<Button>(CardButton(e, root, "\xE2\x96\xB6 Watch", kAdvert, 226, 24));
    // The button object doubles as the ready state's object, so whatever shows or hides that state
    // also shows or hides the button.
    item.readyToClaimState = item.claimButton.Get() ? Handle<GameObject>(item.claimButton.Get()->gameObject())
                                                    : Handle<GameObject>();
    // The covers are added after the icon, the count and the button because they span the whole
    // card and lie over them. Both take the card's size for their rounded shape, so their corners
    // match the card's.
    item.claimedState = Handle<GameObject>(Cover(e, root, "Claimed", kClaimedTint, W::kYes, "\xE2\x9C\x93", kAdCard));
    item.lockedState = Handle<GameObject>(Cover(e, root, "Locked", kLockedTint, W::kNeutral, "\xF0\x9F\x94\x92", kAdCard));
}

// Builds the whole panel from top to bottom: the free card ends at 140 + 470 = 610, the advert
// title follows at 650, the row covers 740 to 1140 and the track starts at 1225, within the
// panel's height of 1360.
void BuildPanel(GameObject& root) {
    Engine& e = root.engine();
    B::Root(root, DailyRewardTemplates::kSortingOrder);
    auto& panel = B::Panel(root, {960, 1360}, "Daily Reward");
    // The controller is added before its handles are set. Its OnEnable reads them and builds the
    // row only the first time, so the panel must stay hidden until this builder has finished.
    auto& controller = root.AddComponent<DailyRewardUIController>();

    // The free reward card.
    const Vec2 freeSize{560, 470};
    auto& freeCard = UiBuild::Child(e, "FreeReward", panel);
    RectTransform::Ensure(freeCard).Place({0.5f, 1}, freeSize, {0, -140});
    UiBuild::Fill(freeCard, W::Rounded(freeSize, 44), kCard);
    auto& freeTitle = UiBuild::Child(e, "Title", freeCard);
    RectTransform::Ensure(freeTitle).Place({0.5f, 1}, {500, 70}, {0, -30});
    UiBuild::Label(freeTitle, "Free gift", 50, W::kInk, true);
    auto& free = freeCard.AddComponent<DailyFreeRewardItemUI>();
    free.icon = Handle<RewardIconUI>(Icon(e, freeCard, 90, 150, 150));
    free.claimButton = Handle<Button>(CardButton(e, freeCard, "Claim", W::kYes, 300, 40));
    free.readyToClaimState = Handle<GameObject>(free.claimButton.Get()->gameObject());
    auto& countdown = UiBuild::Child(e, "Countdown", freeCard);
    // The countdown is centred on the same height as the claim button, 48 + 80 / 2 = 88 against 40
    // + 96 / 2 = 88, so it takes the button's place on the card. It covers 0 to 220 right of the
    // middle and its caption -250 to -10, which keeps the two texts apart.
    RectTransform::Ensure(countdown).Place({0.5f, 0}, {220, 80}, {110, 48});
    free.countdownText = Handle<TextLabel>(UiBuild::Label(countdown, "", 44, W::kInk, true));
    auto& countdownCaption = UiBuild::Child(e, "Caption", countdown);
    RectTransform::Ensure(countdownCaption).Place({0, 0.5f}, {240, 80}, {-250, 0});
    UiBuild::Label(countdownCaption, "Next gift in", 40, W::kInk, false);
    controller.freeRewardUI = Handle<DailyFreeRewardItemUI>(free);

    B::Line(panel, "AdvertTitle", 650, "Watch adverts for more", 46);
    auto& row = UiBuild::Child(e, "AdRewards", panel);
    RectTransform::Ensure(row).Place({0.5f, 1}, {kAdRow, kAdCard.y}, {0, -740});
    row.AddComponent<HorizontalLayout>().SetSpacing(kAdSpacing);
    controller.adRewardContainer = Handle<GameObject>(row);
    // The row stays empty here; the controller makes its cards from this template name, so the
    // name must be one that Register knows.
    controller.adRewardItemPrefab = DailyRewardTemplates::kAdItem;

    // The adverts watched out of the row's need: the count, then the bar
    // with a dot at each reward's step, where its milestone image, that
    // reward's icon, shows for the claimed rewards and the current one.
    const auto& look = Emberlane::DailyRewardLook::Of(e);
    constexpr float kCountWidth = 140, kGap = 20;
    // The count, the gap and the bar together are as wide as the advert row: 140 + 20 + 650 = 810.
    // Moving the track right by half of 160 puts it at -245 to 405 around the middle, and the
    // count, hung left of it, at -405 to -265.
    const Vec2 barSize{kAdRow - kCountWidth - kGap, 44};
    auto& track = UiBuild::Child(e, "Milestones", panel);
    RectTransform::Ensure(track).Place({0.5f, 1}, barSize, {(kCountWidth + kGap) / 2, -1225});
    UiBuild::Fill(track, W::Rounded(barSize, barSize.y / 2), kTrack);
    auto& fillArea = UiBuild::Child(e, "FillArea", track);
    RectTransform::Ensure(fillArea).Stretch(5, 5, 5, 5);
    auto& fill = UiBuild::Child(e, "Fill", fillArea);
    RectTransform::Ensure(fill).Stretch();
    // The fill's shape allows for the 5 of padding on each side: 640 by 34 with a radius of 17,
    // which keeps its ends fully round inside the track.
    UiBuild::Fill(fill, W::Rounded({barSize.x - 10, barSize.y - 10}, barSize.y / 2 - 5), kAdvert);
    auto& slider = track.AddComponent<Slider>();
    slider.SetRange(0, 1);
    // The slider only displays progress; the player cannot drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&RectTransform::Ensure(fill));
    auto& bar = track.AddComponent<AdRewardProgressBar>();
    bar.fill = Handle<Slider>(slider);
    auto& count = UiBuild::Child(e, "Count", track);
    RectTransform::Ensure(count).Place({0, 0.5f}, {kCountWidth, 70}, {-kGap - kCountWidth, 0});
    bar.countText = Handle<TextLabel>(UiBuild::Label(count, "", 46, W::kInk, true));
    auto& milestones = track.AddComponent<AdRewardMilestones>();
    // One mark is made per icon in the look, not per advert reward, so the icon list has to match
    // the rewards in number and order. Each pass adds one entry to the bar's marks, its pictures
    // and the milestone list, so the same index means the same step in all three.
    for (const std::string& icon : look.milestoneIcons) {
        auto& mark = UiBuild::Child(e, "Step", track);
        bar.marks.emplace_back(&RectTransform::Ensure(mark));
        // Every mark starts at the middle of the track; the bar holds their handles in step order.
        RectTransform::Ensure(mark).Place({0.5f, 0.5f}, {80, 80});
        auto& dot = UiBuild::Child(e, "Dot", mark);
        RectTransform::Ensure(dot).Place({0.5f, 0.5f}, {30, 30});
        UiBuild::Fill(dot, Sprite::Shape("daily.step", SpriteSource::Shape::Circle, {30, 30}, Color::White()), W::kInk);
        auto& m = UiBuild::Child(e, "Milestone", mark);
        RectTransform::Ensure(m).Stretch();
        auto& picture = UiBuild::Fill(m, Emberlane::CatalogSprites::Of(e, icon), Color::White());
        milestones.milestones.emplace_back(&picture);
        bar.pictures.emplace_back(&picture);
    }
    controller.adRewardMilestones = Handle<AdRewardMilestones>(milestones);

    auto& closer = root.AddComponent<Emberlane::PanelCloser>();
    closer.buttons.push_back(Handle<Button>(B::Close(panel)));
}

}  // namespace

void DailyRewardTemplates::Register(Engine& engine) {
    // Registering only stores the builders under their names. Both are needed for a working panel,
    // since the controller instantiates the advert card by name while it fills the row.
    engine.Templates().Register(kPanel, BuildPanel);
    engine.Templates().Register(kAdItem, BuildAdItem);
}

}  // namespace Zorvik::Features::Rewards::DailyReward
