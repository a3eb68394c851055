/*
 * Builds the win popup, the lose popup and the shop panel in code, one builder function per
 * template name. A builder fills the root object it is given with panels, labels and buttons, and
 * hands the ones needed later to a component on that root, so the component never has to look its
 * parts up by name. Coin and brick captions are made from the popup classes' constants and follow
 * them; the heart, seconds and retry captions are literals and have to be edited by hand.
 */
#include "play/outcome/OutcomeTemplates.h"

#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "play/look/PanelCloser.h"
#include "play/look/PopupBuild.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/WinPopup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;
using B = PopupBuild;

namespace {

// Sets the advert buttons apart from those that pay coins or merely lead on.
constexpr P::Color kAdvert = P::Color::Hex(0x7A5AF8);
// A std::string and not a bare literal, so that kPlay + "Free" concatenates; two literals cannot
// be added.
const std::string kPlay = "\xE2\x96\xB6 ";
// Wider than the usual button: a caption and its coin with room to spare.
constexpr P::Vec2 kWinButton{480, B::kPriceButton.y};

void BuildWin(P::GameObject& root) {
    B::Root(root, OutcomeTemplates::kPopupOrder);
    auto& panel = B::Panel(root, {900, 1000}, "Level Complete!");
    auto& popup = root.AddComponent<WinPopup>();
    // Created empty: WinPopup::Show writes "Level " and the number into it.
    popup.txtTitle = P::Handle<P::TextLabel>(B::Line(panel, "Level", 150, "", 60));
    B::Line(panel, "Earned", 260, "You earned");
    // The "+0" stands until WinPopup::Show puts the stars earned in its place.
    popup.txtStars = P::Handle<P::TextLabel>(B::Amount(panel, "Stars", 0.2f, 360, "icon.star", "+0"));
    B::Amount(panel, "Bricks", 0.5f, 360, "icon.brick", "+" + std::to_string(WinPopup::kBricks));
    B::Amount(panel, "Heart", 0.8f, 360, "icon.heart", "+1");
    // The caption ends in "+30" from kTripleCoins. WinPopup::Awake hides this button when the
    // level offers no triple reward.
    popup.btnTripleRewards = P::Handle<P::Button>(
        B::Button(panel, "TripleRewardsButton", 0.5f, 250, kAdvert, kPlay + "+" + std::to_string(WinPopup::kTripleCoins),
                  "icon.coin", kWinButton));
    popup.btnContinue = P::Handle<P::Button>(
        B::Button(panel, "ContinueButton", 0.5f, 64, W::kYes, "Next +" + std::to_string(WinPopup::kContinueCoins),
                  "icon.coin", kWinButton));
}

// Makes one full-size child of the root and leaves it inactive, so that sections sharing a root do
// not show together until one is switched on.
P::GameObject& Section(P::GameObject& root, const char* name) {
    auto& go = P::UiBuild::Child(root.engine(), name, root);
    P::RectTransform::Ensure(go).Stretch();
    go.SetActive(false);
    return go;
}

void BuildLose(P::GameObject& root) {
    B::Root(root, OutcomeTemplates::kPopupOrder);
    // One component on the root serves all three sections, which is why the handles below are
    // gathered from different panels.
    auto& popup = root.AddComponent<LosePopup>();

    auto& time = Section(root, "ReviveTime");
    auto& timePanel = B::Panel(time, {900, 900}, "Out of time!");
    B::Line(timePanel, "Offer", 180, "Keep playing with");
    B::Amount(timePanel, "Seconds", 0.5f, 290, "icon.item.gametime", "+30s", 300);
    popup.btnReviveTimeCoin = P::Handle<P::Button>(
        B::Button(timePanel, "CoinButton", 0.27f, 64, W::kYes, std::to_string(LosePopup::kReviveCoins), "icon.coin"));
    popup.btnReviveTimeAds = P::Handle<P::Button>(B::Button(timePanel, "AdsButton", 0.73f, 64, kAdvert, kPlay + "Free"));
    // btnClose is a list, as both revive sections add their own close button. The failed section
    // adds none and offers only Retry and Home.
    popup.btnClose.emplace_back(B::Close(timePanel));

    auto& shipper = Section(root, "ReviveShipper");
    // Wider than its neighbours: its title and offer are the longest lines.
    auto& shipperPanel = B::Panel(shipper, {980, 640}, "The customer left!");
    B::Line(shipperPanel, "Offer", 200, "Watch an advert to call the customer back", 40);
    popup.btnReviveShipper = P::Handle<P::Button>(B::Button(shipperPanel, "AdsButton", 0.5f, 64, kAdvert, kPlay + "Revive"));
    popup.btnClose.emplace_back(B::Close(shipperPanel));

    auto& failed = Section(root, "Failed");
    auto& failedPanel = B::Panel(failed, {900, 900}, "Level Failed");
    B::Line(failedPanel, "Earned", 180, "Stars kept");
    popup.txtFailedStars = P::Handle<P::TextLabel>(B::Amount(failedPanel, "Stars", 0.5f, 290, "icon.star", "0"));
    popup.btnFailedRestart = P::Handle<P::Button>(B::Button(failedPanel, "RetryButton", 0.73f, 64, W::kYes, "Retry -1", "icon.heart"));
    popup.btnFailedHome = P::Handle<P::Button>(B::Button(failedPanel, "HomeButton", 0.27f, 64, W::kNeutral, "Home"));

    // The sections are inactive, so these handles are what the popup needs to switch one on.
    popup.reviveTime = P::Handle<P::GameObject>(time);
    popup.reviveShipper = P::Handle<P::GameObject>(shipper);
    popup.failed = P::Handle<P::GameObject>(failed);
    popup.consolationFromContent = true;
}

// The panel has no component of its own kind: PanelCloser takes both buttons, and either one
// closes it.
void BuildShop(P::GameObject& root) {
    B::Root(root, OutcomeTemplates::kShopOrder);
    auto& panel = B::Panel(root, {820, 640}, "Shop");
    B::Line(panel, "Message", 200, "Not enough coins.");
    B::Line(panel, "Later", 290, "The coin shop opens soon.", 44);
    auto& closer = root.AddComponent<PanelCloser>();
    closer.buttons.emplace_back(B::Button(panel, "OkButton", 0.5f, 64, W::kNeutral, "Close"));
    closer.buttons.emplace_back(B::Close(panel));
}

}  // namespace

// A further template needs a name in the header, a builder above and a line here.
void OutcomeTemplates::Register(P::Engine& engine) {
    engine.Templates().Register(kWinPopup, BuildWin);
    engine.Templates().Register(kLosePopup, BuildLose);
    engine.Templates().Register(kShopInGame, BuildShop);
}

}  // namespace Emberlane
