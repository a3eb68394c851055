/*
 * Routes static calls from anywhere to the one live manager and on to its popups, toasts, input
 * mask or the store review. Awake claims the shared handle and finds the popups among the
 * children; OnDestroy gives the handle up. Each static operation starts from Instance and returns
 * quietly when that is null.
 */
#include "services/notify/NotifyPopupManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/review/StoreReviewPlatform.h"
#include "services/notify/AdsConfirmPopup.h"
#include "services/notify/OneButtonPopup.h"
#include "services/notify/Toast.h"
#include "services/notify/TwoButtonsPopup.h"

namespace Zorvik::Utilities::NotifyPopup {

using namespace Platform;

namespace {

// The handle is created on first use and shared by all the static operations.
Handle<NotifyPopupManager>& Live() {
    static Handle<NotifyPopupManager> instance;
    return instance;
}

}  // namespace

// A manager whose object is being destroyed counts as none, so a successor that awakes meanwhile
// can take its place.
NotifyPopupManager* NotifyPopupManager::Instance() {
    auto* manager = Live().Get();
    return manager && !manager->gameObject().IsDestroying() ? manager : nullptr;
}

void NotifyPopupManager::Awake() {
    // A duplicate returns before it touches the shared handle or looks up popups, so the first
    // manager stays in charge.
    if (auto* other = Instance(); other && other != this) {
        engine().Destroy(gameObject());
        return;
    }
    Live() = Handle<NotifyPopupManager>(this);
    // The popups are built inactive, hence the true argument. They must already be children when
    // Awake runs, since the lookup is not repeated later.
    _oneButtonPopup = Handle<OneButtonPopup>(GetComponentInChildren<OneButtonPopup>(true));
    _twoButtonsPopup = Handle<TwoButtonsPopup>(GetComponentInChildren<TwoButtonsPopup>(true));
    _adsConfirmPopup = Handle<AdsConfirmPopup>(GetComponentInChildren<AdsConfirmPopup>(true));
}

void NotifyPopupManager::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the handle that belongs to the first
    // manager.
    if (Live().Get() == this) Live().Reset();
}

void NotifyPopupManager::Update() {
#ifndef NDEBUG
    // Diagnostic key of debug builds.
    if (engine().Service<Input>().KeyDown(Key::T)) ShowToast("Toast");
#endif
}

// The template is looked up by the live manager's toastPrefab, and the copy becomes a child of the
// manager. If nothing was made the call ends without a message; a copy without a Toast component
// is logged as an error.
void NotifyPopupManager::ShowToast(const std::string& message) {
    auto* manager = Instance();
    if (!manager) return;
    auto made = manager->engine().Instantiate(manager->toastPrefab, &manager->transform());
    auto* go = made.Get();
    if (!go) return;
    if (auto* toast = go->GetComponent<Toast>())
        toast->Show(message);
    else
        Log::Error("The toast template \"" + manager->toastPrefab + "\" has no Toast");
}

// The action is moved only once a popup is found; otherwise it is dropped and never runs.
void NotifyPopupManager::ShowOneButtonPopup(const std::string& title, const std::string& message,
                                            const std::string& buttonText, std::function<void()> onButton) {
    if (auto* manager = Instance())
        if (auto* popup = manager->GetOneButtonPopup()) popup->Show(title, message, buttonText, std::move(onButton));
}

void NotifyPopupManager::ShowTwoButtonsPopup(const std::string& title, const std::string& message,
                                             const std::string& yesBtnText, const std::string& noBtnText,
                                             std::function<void()> onYesBtn, std::function<void()> onNoBtn) {
    if (auto* manager = Instance())
        if (auto* popup = manager->GetTwoButtonsPopup())
            popup->Show(title, message, yesBtnText, noBtnText, std::move(onYesBtn), std::move(onNoBtn));
}

// Forwards to the longer overload, which does the manager and popup checks.
void NotifyPopupManager::ShowTwoButtonsPopup(const std::string& title, const std::string& message,
                                             std::function<void()> onYesBtn, std::function<void()> onNoBtn) {
    ShowTwoButtonsPopup(title, message, TwoButtonsPopup::kYes, TwoButtonsPopup::kNo, std::move(onYesBtn),
                        std::move(onNoBtn));
}

void NotifyPopupManager::ShowAdsConfirmPopup(const std::string& placement, std::function<void()> onWatchAds,
                                             std::function<void()> onCancel) {
    auto* manager = Instance();
    if (!manager) return;
    auto* popup = manager->GetAdsConfirmPopup();
    // With no manager the call has already returned, so this error means a live manager without
    // the popup.
    if (!popup) {
        Log::Error("AdsConfirmPopup is not assigned");
        return;
    }
    popup->Show(placement, std::move(onWatchAds), std::move(onCancel));
}

void NotifyPopupManager::ShowBlockInputMask(bool value) {
    if (auto* manager = Instance())
        if (auto* mask = manager->blockInputMask.Get()) mask->SetActive(value);
}

void NotifyPopupManager::HideBlockInputMask() { ShowBlockInputMask(false); }

void NotifyPopupManager::CheckAndShowRateAppPopup(bool needToShowConfirmation) {
    auto* manager = Instance();
    if (!manager) return;
    auto& review = manager->engine().Service<StoreReviewPlatform>().Client();
    // The flag is inverted: needToShowConfirmation true passes false to RequestReview, whose
    // argument means skipping the confirmation. When the platform refuses, nothing is shown and
    // the refusal is only logged.
    if (review.CanRequestReview())
        review.RequestReview(!needToShowConfirmation);
    else
        Log::Info("The conditions for asking for a review are not yet met");
}

}  // namespace Zorvik::Utilities::NotifyPopup
