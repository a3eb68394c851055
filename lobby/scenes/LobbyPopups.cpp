/*
 * Assembles the lobby's popups from PopupBuild pieces and hands their objects back in Made. The
 * part-complete and rate popups carry a component that answers their buttons; the fully-completed
 * popup gets none here, so its button is returned for BuildingUI to bind. Sorting orders set the
 * layers: 130 for the two completion popups, 140 for rating, 170 for the fade.
 */
#include "lobby/scenes/LobbyPopups.h"

#include "lobby/screens/BuildingPartCompletePopup.h"
#include "lobby/screens/RatePopup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/PopupBuild.h"
#include "play/refill/RefillTemplates.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using B = PopupBuild;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;

namespace {

P::GameObject& PartComplete(P::Engine& e) {
    auto& root = e.CreateObject("BuildingPartCompletePopup");
    B::Root(root, LobbyPopups::kSortingOrder);
    auto& panel = B::Panel(root, {900, 1060}, "Part built!");
    auto& popup = root.AddComponent<BuildingPartCompletePopup>();
    auto& picture = P::UiBuild::Child(e, "Picture", panel);
    P::RectTransform::Ensure(picture).Place({0.5f, 1}, {400, 380}, {0, -150});
    auto& image = P::UiBuild::Fill(picture, nullptr, P::Color::White());
    // The slot is 400 by 380 and the sprite comes later through Show; a square one is drawn 380 by
    // 380 and not stretched.
    image.SetPreserveAspect(true);
    popup.image = image;
    popup.description = B::Line(panel, "Description", 600, "", 50);
    popup.confirmButton = B::Button(panel, "ContinueButton", 0.5f, 64, W::kYes, "Continue");
    return root;
}

P::GameObject& FullyCompleted(P::Engine& e, P::Button*& next) {
    auto& root = e.CreateObject("FullyCompletedPopup");
    B::Root(root, LobbyPopups::kSortingOrder);
    auto& panel = B::Panel(root, {980, 760}, "Building complete!");  // the ribbon with room around its title
    B::Line(panel, "Message", 200, "Every part is built.");
    B::Line(panel, "Next", 290, "A new place is waiting.");
    // Sets the width to 540 for the longer caption and keeps the price button's height.
    next = &B::Button(panel, "NextBuildingButton", 0.5f, 64, W::kYes, "Next building", {}, {540, B::kPriceButton.y});
    return root;
}

P::GameObject& Rate(P::Engine& e) {
    auto& root = e.CreateObject("RatePopup");
    B::Root(root, LobbyPopups::kSortingOrder + 10);
    auto& panel = B::Panel(root, {900, 760}, "Enjoying it?");
    B::Line(panel, "Message", 200, "Tell us with a rating!");
    B::Line(panel, "Stars", 300, "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85", 80);
    auto& popup = root.AddComponent<RatePopup>();
    popup.rateButton = B::Button(panel, "RateButton", 0.27f, 64, W::kYes, "Rate");
    popup.laterButton = B::Button(panel, "LaterButton", 0.73f, 64, W::kNeutral, "Later");
    return root;
}

P::GameObject& Transition(P::Engine& e) {
    auto& root = e.CreateObject("Transition");
    root.AddComponent<P::Canvas>().SetSortingOrder(LobbyPopups::kSortingOrder + 40);
    auto& fade = P::UiBuild::Child(e, "Fade", root);
    P::RectTransform::Ensure(fade).Stretch();
    P::UiBuild::Fill(fade, nullptr, P::Color::White());
    // NextBuilding in BuildingUI fades this group and hides the layer when the fade ends. Without
    // the group the layer would be switched on and stay on.
    root.AddComponent<P::CanvasGroup>();
    root.SetActive(false);
    return root;
}

}  // namespace

LobbyPopups::Made LobbyPopups::Build(P::Engine& e) {
    Made made;
    made.partComplete = &PartComplete(e);
    // FullyCompleted fills nextBuilding through its reference parameter; the pointer leads into
    // the popup, so it is valid as long as that popup exists.
    made.fullyCompleted = &FullyCompleted(e, made.nextBuilding);
    made.rate = &Rate(e);
    // Comes from a template, which must be registered before Build runs.
    made.refill = e.Instantiate(RefillTemplates::kRefillHeartPopup);
    made.transition = &Transition(e);
    return made;
}

}  // namespace Emberlane
