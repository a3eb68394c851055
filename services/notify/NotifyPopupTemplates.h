#pragma once

#include "platform/EngineFwd.h"

namespace Zorvik::Utilities::NotifyPopup {

// The object templates of the notices: "NotifyPopupManager" (a canvas with
// the manager, its one-button, two-button and watch-advert popups and the
// input mask, all inactive) and "Toast". A scene that shows notices
// instantiates "NotifyPopupManager".
class NotifyPopupTemplates {
public:
    static constexpr const char* kManager = "NotifyPopupManager";
    static constexpr const char* kToast = "Toast";
    static constexpr int kSortingOrder = 1000;

    static void Register(Platform::Engine& engine);
    static void BuildManager(Platform::GameObject& root);
    static void BuildToast(Platform::GameObject& root);
};

}  // namespace Zorvik::Utilities::NotifyPopup
