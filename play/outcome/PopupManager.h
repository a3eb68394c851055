#pragma once

#include "platform/object/Component.h"

namespace Emberlane {

// The level scene's outcome popups, as level play calls them; found through
// the ServiceLocator, skipped while none is registered.
class PopupManager : public Zorvik::Platform::Component {
public:
    virtual void ShowWinPopup() = 0;
};

}  // namespace Emberlane
