/*
 * Publishes the scene's popup holder on Awake, so that callers reach the win popup and the failed
 * state without a reference to the scene.
 */
#include "play/outcome/PopupManager.h"

#include "core/utilities/ServiceLocator.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/WinPopup.h"

namespace Emberlane {

void PopupManager::Awake() { ServiceLocator::Register<PopupManager>(*this); }

void PopupManager::ShowWinPopup() {
    if (auto* win = winPopup.Get()) win->Show();
}

// False as well when no manager is registered or the lose popup is gone.
bool PopupManager::LevelFailed() {
    const auto* popups = ServiceLocator::Get<PopupManager>();
    const LosePopup* lose = popups ? popups->losePopup.Get() : nullptr;
    return lose && lose->HasFailed();
}

}  // namespace Emberlane
