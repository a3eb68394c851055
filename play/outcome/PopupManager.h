#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Emberlane {

class LosePopup;
class WinPopup;

// The level scene's two outcome popups, found through the ServiceLocator.
class PopupManager : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<WinPopup> winPopup;
    Zorvik::Platform::Handle<LosePopup> losePopup;

    // The win popup, one second after the last dish.
    virtual void ShowWinPopup();
    // The level scene's failed panel has paid: the level's outcome is final.
    static bool LevelFailed();

protected:
    void Awake() override;
};

}  // namespace Emberlane
