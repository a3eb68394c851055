#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"

namespace Zorvik::Utilities::NotifyPopup {

class AdsConfirmPopup;
class OneButtonPopup;
class Toast;
class TwoButtonsPopup;

// Toasts, one- and two-button popups, the watch-advert confirmation, a
// full-screen input mask and the store-review prompt, reachable from any
// code through static operations. A scene holds at most one manager: the
// first one made is Instance and a later one destroys its own object. It is
// not kept across scene loads. Every static operation does nothing while no
// manager is live, and a popup operation nothing when the manager lacks
// that popup.
class NotifyPopupManager final : public Platform::Component {
public:
    // The template key toasts are made from.
    std::string toastPrefab = "Toast";
    Platform::Handle<Platform::GameObject> blockInputMask;

    static NotifyPopupManager* Instance();

    // A new toast each call, as a child of the manager; toasts may overlap.
    static void ShowToast(const std::string& message);
    static void ShowOneButtonPopup(const std::string& title, const std::string& message,
                                   const std::string& buttonText, std::function<void()> onButton);
    static void ShowTwoButtonsPopup(const std::string& title, const std::string& message,
                                    const std::string& yesBtnText, const std::string& noBtnText,
                                    std::function<void()> onYesBtn, std::function<void()> onNoBtn);
    // With the button texts "Yes" and "No".
    static void ShowTwoButtonsPopup(const std::string& title, const std::string& message,
                                    std::function<void()> onYesBtn, std::function<void()> onNoBtn);
    // Logs "AdsConfirmPopup is not assigned" when the manager has none.
    static void ShowAdsConfirmPopup(const std::string& placement, std::function<void()> onWatchAds,
                                    std::function<void()> onCancel);
    static void ShowBlockInputMask(bool value);
    static void HideBlockInputMask();
    // Asks for a store review at once when the platform allows it now,
    // skipping its own confirmation step unless `needToShowConfirmation`.
    static void CheckAndShowRateAppPopup(bool needToShowConfirmation);

    OneButtonPopup* GetOneButtonPopup() const { return _oneButtonPopup.Get(); }
    TwoButtonsPopup* GetTwoButtonsPopup() const { return _twoButtonsPopup.Get(); }
    AdsConfirmPopup* GetAdsConfirmPopup() const { return _adsConfirmPopup.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Handle<OneButtonPopup> _oneButtonPopup;
    Platform::Handle<TwoButtonsPopup> _twoButtonsPopup;
    Platform::Handle<AdsConfirmPopup> _adsConfirmPopup;
};

}  // namespace Zorvik::Utilities::NotifyPopup
