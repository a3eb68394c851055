#pragma once

#include <functional>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "play/look/BindClick.h"

namespace Emberlane {

// The out-of-hearts popup: 800 coins buy four hearts, or a rewarded advert,
// and either starts the level scene without paying its heart. Each acts
// once per scene. While open the heart label shows the "Heart" currency,
// at once and then every second. An advert wait lasts while the popup is
// open and is used only by a completion of the refill placement.
class RefillHeartPopup final : public Zorvik::Platform::Component {
public:
    static constexpr int kPrice = 800;
    static constexpr int kHearts = 4;

    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtCurrentHeart;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnFillByCoin;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnFillByWatchAds;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnClose;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> shopPopup;
    // Set by the opener; run when the popup is closed.
    std::function<void()> OnClose;

    // Opens it over a level popup: the square banner hides while it is up.
    void OpenOverLevelPopup();
    void FillByCoin();
    void FillByWatchAds();
    // The close button: runs OnClose, then hides the popup.
    void TriggerClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Zorvik::Platform::Routine ShowHearts();
    void LoadLevel();

    Zorvik::Platform::Subscription adWait_;
};

}  // namespace Emberlane
