/*
 * Builds the popup's object tree in code and registers the builder under a name, so the engine can
 * make it on demand. BuildPopup lays out the panel from top to bottom, then adds the components
 * that bring it to life and hands them the parts they work on. The bar drives itself through its
 * own StarChestSliderUI, while StarChestPopupUI on the root looks after the icons, the text and
 * the claim button.
 */
#include "features/starchest/ui/StarChestTemplates.h"

#include "economy/ui/RewardPopupTemplates.h"
#include "features/starchest/ui/StarChestPopupUI.h"
#include "features/starchest/ui/StarChestSliderUI.h"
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

namespace Zorvik::Features::StarChest::UI {

using namespace Platform;
using B = Emberlane::PopupBuild;
using W = Utilities::NotifyPopup::PopupWidgets;

namespace {

constexpr Color kTrack = Color::Hex(0xE8D7BE);
constexpr Color kStarFill = Color::Hex(0xFFB020);

void BuildPopup(GameObject& root) {
    Engine& e = root.engine();
    B::Root(root, StarChestTemplates::kSortingOrder);
    auto& panel = B::Panel(root, {940, 1260}, "Star Chest");
    B::Line(panel, "Hint", 150, "Collect stars in levels to open the chest", 40);

    auto& chest = UiBuild::Child(e, "Chest", panel);
    RectTransform::Ensure(chest).Place({0.5f, 1}, {200, 200}, {0, -300});
    UiBuild::Fill(chest, Emberlane::CatalogSprites::Of(e, "icon.item.consolation"), Color::White());

    // The progress bar with the star at its start and "progress/goal" on it.
    auto& bar = UiBuild::Child(e, "ProgressBar", panel);
    RectTransform::Ensure(bar).Place({0.5f, 1}, {700, 80}, {30, -530});
    UiBuild::Fill(bar, W::Rounded({700, 80}, 40), kTrack);
    auto& fillArea = UiBuild::Child(e, "FillArea", bar);
    RectTransform::Ensure(fillArea).Stretch(8, 8, 8, 8);
    auto& fill = UiBuild::Child(e, "Fill", fillArea);
    RectTransform::Ensure(fill).Stretch();
    // The size is the bar's less the inset of 8 on each side: 700 - 16 = 684 and 80 - 16 = 64. The
    // radius shrinks likewise, 40 - 8 = 32, which keeps the rounded ends parallel to the track's.
    UiBuild::Fill(fill, W::Rounded({684, 64}, 32), kStarFill);
    auto& slider = bar.AddComponent<Slider>();
    slider.SetRange(0, 1);
    // The bar only displays progress; a player's drag must not move it.
    slider.SetInteractable(false);
    slider.SetFillRect(&RectTransform::Ensure(fill));
    // Needs the Slider on this same object, because its Awake looks there and otherwise falls back
    // to the Image, which here is the track.
    bar.AddComponent<StarChestSliderUI>();
    auto& star = UiBuild::Child(e, "Star", bar);
    RectTransform::Ensure(star).Place({0, 0.5f}, {120, 120}, {-30, 0});
    UiBuild::Fill(star, Emberlane::CatalogSprites::Of(e, "icon.star"), Color::White());
    auto& status = UiBuild::Child(e, "Status", bar);
    RectTransform::Ensure(status).Stretch();
    // Starts empty; StarChestPopupUI fills it through statusTxt.
    auto& statusText = UiBuild::Label(status, "", 50, W::kInk, true);

    B::Line(panel, "RewardsTitle", 640, "Rewards", 48);
    auto& rewards = UiBuild::Child(e, "Rewards", panel);
    // The width of 720 holds three icons of 220 with two gaps of 30; the gap must match the
    // spacing set on the layout below.
    RectTransform::Ensure(rewards).Place({0.5f, 1}, {3 * 220 + 2 * 30, 260}, {0, -870});
    RectTransform::Ensure(rewards).SetPivot({0.5f, 0.5f});
    rewards.AddComponent<HorizontalLayout>().SetSpacing(30);

    auto& popup = root.AddComponent<StarChestPopupUI>();
    popup.rewardIconPrefab = Rewards::RewardPopupTemplates::kOfferIcon;
    // These handles are the popup's only link to the tree. It skips a part whose handle is empty,
    // so one left unset here would simply stay blank or dead without an error.
    popup.rewardContainer = Handle<GameObject>(rewards);
    popup.statusTxt = Handle<TextLabel>(statusText);
    popup.claimButton = Handle<Button>(B::Button(panel, "ClaimButton", 0.5f, 60, W::kYes, "Claim"));
    auto& closer = root.AddComponent<Emberlane::PanelCloser>();
    closer.buttons.push_back(Handle<Button>(B::Close(panel)));
}

}  // namespace

void StarChestTemplates::Register(Engine& engine) { engine.Templates().Register(kPopup, BuildPopup); }

}  // namespace Zorvik::Features::StarChest::UI
