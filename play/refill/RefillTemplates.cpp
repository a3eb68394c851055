/*
 * Registers the build function of the refill popup, which creates the widgets, adds the
 * RefillHeartPopup component and hands it handles to the label and buttons it works with.
 */
#include "play/refill/RefillTemplates.h"

#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "play/look/PopupBuild.h"
#include "play/outcome/OutcomeTemplates.h"
#include "play/refill/RefillHeartPopup.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;
using B = PopupBuild;

namespace {

void BuildRefill(P::GameObject& root) {
    B::Root(root, RefillTemplates::kSortingOrder);
    auto& panel = B::Panel(root, {900, 1000}, "Out of hearts");
    auto& popup = root.AddComponent<RefillHeartPopup>();
    B::Line(panel, "Held", 170, "Hearts held");
    popup.txtCurrentHeart = P::Handle<P::TextLabel>(B::Amount(panel, "Hearts", 0.5f, 270, "icon.heart", ""));
    // The offer here and the price below are read from RefillHeartPopup's constants, so the texts
    // follow the amounts FillByCoin works with.
    B::Line(panel, "Offer", 430, "Get " + std::to_string(RefillHeartPopup::kHearts) + " hearts and play now");
    popup.btnFillByWatchAds = P::Handle<P::Button>(
        B::Button(panel, "AdsButton", 0.5f, 250, P::Color::Hex(0x7A5AF8), "\xE2\x96\xB6 Play free"));
    popup.btnFillByCoin = P::Handle<P::Button>(
        B::Button(panel, "CoinButton", 0.5f, 64, W::kYes, std::to_string(RefillHeartPopup::kPrice), "icon.coin"));
    popup.btnClose = P::Handle<P::Button>(B::Close(panel));
    // The popup gets a shop of its own; without one shopPopup stays empty, and FillByCoin then
    // just returns when coins are short.
    if (P::Handle<P::GameObject> shop = root.engine().Instantiate(OutcomeTemplates::kShopInGame))
        popup.shopPopup = shop;
}

}  // namespace

void RefillTemplates::Register(P::Engine& engine) { engine.Templates().Register(kRefillHeartPopup, BuildRefill); }

}  // namespace Emberlane
