#include "play/outcome/PopupManager.h"

#include "core/utilities/ServiceLocator.h"
#include "play/outcome/WinPopup.h"

namespace Emberlane {

void PopupManager::Awake() { ServiceLocator::Register<PopupManager>(*this); }

void PopupManager::ShowWinPopup() {
    if (auto* win = winPopup.Get()) win->Show();
}

}  // namespace Emberlane
