/*
 * Builds the notice objects in code and registers the builders under the keys that instantiation
 * uses. BuildManager puts a canvas and the manager on the root, then adds three popups and the
 * input mask as inactive children. BuildToast makes one toast, which the manager instantiates by
 * the same key for each message. The popups share a stretched root, a dim layer and a panel from
 * PopupWidgets, and differ in size, buttons and wiring.
 */
#include "services/notify/NotifyPopupTemplates.h"

#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "services/notify/AdsConfirmPopup.h"
#include "services/notify/NotifyPopupManager.h"
#include "services/notify/OneButtonPopup.h"
#include "services/notify/PopupWidgets.h"
#include "services/notify/Toast.h"
#include "services/notify/TwoButtonsPopup.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;
using W = PopupWidgets;

namespace {

// The dim layer is made before the caller adds the panel, so it lies beneath it.
GameObject& PopupRoot(Engine& e, const char* name, GameObject& manager) {
    auto& popup = W::Child(e, name, manager);
    RectTransform::Ensure(popup).Stretch();
    W::Dim(e, popup);
    return popup;
}

// No click listener is added here: the popup's Show attaches one for each showing. "OK" is a
// placeholder that Show replaces with its own button text.
void BuildOneButtonPopup(Engine& e, GameObject& manager) {
    auto& go = PopupRoot(e, "OneButtonPopup", manager);
    auto parts = W::MakePanel(e, go, {900, 640});
    auto& popup = go.AddComponent<OneButtonPopup>();
    popup.titleText = Handle<TextLabel>(parts.title);
    popup.messageText = Handle<TextLabel>(parts.message);
    popup.button = Handle<Button>(W::MakeButton(e, *parts.panel, "Button", 0.5f, W::kRibbon, "OK"));
    go.SetActive(false);
}

void BuildTwoButtonsPopup(Engine& e, GameObject& manager) {
    auto& go = PopupRoot(e, "TwoButtonsPopup", manager);
    auto parts = W::MakePanel(e, go, {900, 700});
    auto& popup = go.AddComponent<TwoButtonsPopup>();
    popup.titleText = Handle<TextLabel>(parts.title);
    popup.messageText = Handle<TextLabel>(parts.message);
    // On the 900 wide panel the centres fall at 243 and 657. Buttons 360 wide then span 63 to 423
    // and 477 to 837, leaving a gap of 54 between them and 63 at each side.
    popup.noBtn = Handle<Button>(W::MakeButton(e, *parts.panel, "NoButton", 0.27f, W::kNo, TwoButtonsPopup::kNo));
    popup.yesBtn = Handle<Button>(W::MakeButton(e, *parts.panel, "YesButton", 0.73f, W::kYes, TwoButtonsPopup::kYes));
    go.SetActive(false);
}

// Unlike the other two popups, this one has fixed texts, and its buttons are wired once here,
// because its Show only stores the actions.
void BuildAdsConfirmPopup(Engine& e, GameObject& manager) {
    auto& go = PopupRoot(e, "AdsConfirmPopup", manager);
    auto parts = W::MakePanel(e, go, {900, 760});
    parts.title->SetPlainText("Free reward");
    parts.message->SetPlainText("Watch a short video to get your reward?");
    // The top inset grows from the panel's usual 110 to 320 to make room for the picture: its
    // offset of 110, its height of 190 and 20 to spare.
    RectTransform::Ensure(parts.message->gameObject()).Stretch(70, 230, 70, 320);
    auto& picture = W::Child(e, "Picture", *parts.panel);
    RectTransform::Ensure(picture).Place({0.5f, 1}, {190, 190}, {0, -110});
    auto& image = picture.AddComponent<Image>();
    image.SetSprite(Sprite::Glyph("popup.ads", "\xF0\x9F\x8E\xAC", {160, 160}));  // clapper board
    image.SetRaycastTarget(false);

    auto& popup = go.AddComponent<AdsConfirmPopup>();
    // The listener holds a plain reference to the popup, so AddTo ties the subscription to that
    // popup's lifetime.
    W::MakeButton(e, *parts.panel, "CancelButton", 0.27f, W::kNeutral, "Cancel")
        .OnClick()
        .AddListener([&popup] { popup.Cancel(); })
        .AddTo(popup);
    W::MakeButton(e, *parts.panel, "WatchButton", 0.73f, W::kYes, "\xE2\x96\xB6 Watch")
        .OnClick()
        .AddListener([&popup] { popup.WatchAds(); })
        .AddTo(popup);
    go.SetActive(false);
}

}  // namespace

void NotifyPopupTemplates::Register(Engine& engine) {
    engine.Templates().Register(kManager, [](GameObject& root) { BuildManager(root); });
    engine.Templates().Register(kToast, [](GameObject& root) { BuildToast(root); });
}

void NotifyPopupTemplates::BuildManager(GameObject& root) {
    Engine& e = root.engine();
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    auto& manager = root.AddComponent<NotifyPopupManager>();
    // This must be the key that Register gives BuildToast, or ShowToast would find no toast
    // template.
    manager.toastPrefab = kToast;
    BuildOneButtonPopup(e, root);
    BuildTwoButtonsPopup(e, root);
    BuildAdsConfirmPopup(e, root);

    // The mask is made after the popups so that it lies over them and can block their buttons too.
    auto& mask = W::Child(e, "BlockInputMask", root);
    RectTransform::Ensure(mask).Stretch();
    mask.AddComponent<Image>().SetColor(Color::Clear());  // invisible, still takes every ray
    mask.SetActive(false);
    manager.blockInputMask = Handle<GameObject>(mask);
}

void NotifyPopupTemplates::BuildToast(GameObject& root) {
    Engine& e = root.engine();
    auto& rect = RectTransform::Ensure(root);
    const Vec2 size{960, 132};
    // The toast starts 560 units below the centre; Toast raises it from this position.
    rect.Place({0.5f, 0.5f}, size, {0, -560});
    auto& group = root.AddComponent<CanvasGroup>();
    // Clicks pass through a toast to whatever lies under it.
    group.SetBlocksRaycasts(false);
    auto& background = root.AddComponent<Image>();
    // A radius of 66 is half the height of 132, which makes the ends full half circles.
    background.SetSprite(W::Rounded(size, 66));
    background.SetColor(Color(0.17f, 0.09f, 0.22f, 0.92f));

    auto& text = W::Child(e, "Message", root);
    RectTransform::Ensure(text).Stretch(32, 8, 32, 8);
    auto& label = W::Label(text, "", 46, Color::White(), true);
    // Toast's Awake looks up the CanvasGroup and RectTransform on this same object, so both are in
    // place before it is added.
    auto& toast = root.AddComponent<Toast>();
    toast.messageText = Handle<TextLabel>(label);
}

}  // namespace Zorvik::Utilities::NotifyPopup
