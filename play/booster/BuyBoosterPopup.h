#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "play/player/BoosterType.h"

namespace Emberlane {

// Sells one firing of a booster for 100 coins or a rewarded advert while
// the level clock holds. The coins are checked and paid at the press;
// nothing is paid while the booster could not act. An advert whose reward
// arrives when the booster can no longer act leaves the booster held
// instead. At most one advert wait, ended by hiding the popup.
class BuyBoosterPopup final : public Zorvik::Platform::Component {
public:
    static constexpr int kPrice = 100;
    static constexpr const char* kPauseSource = "BuyBoosterPopup";

    struct Purchase {
        std::function<void(bool isWatchAds)> onTrigger;  // after the payment
        std::function<bool()> canAct;                    // whether the booster would act now
        std::function<void()> onKept;                    // an advert's booster kept as held
    };

    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtDescription;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> imgIcon;
    std::shared_ptr<Zorvik::Platform::Sprite> sprAutoPack, sprShuffle, sprFreeze, sprDefrost;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> Content;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnCoin;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnWatchAds;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnClose;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> shopInGame;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtRefused;  // shown when the booster has nothing to do
    std::string successClip = "coin";

    void Show(BoosterType boosterType, Purchase purchase);
    void HidePopup();
    bool IsShown() const;
    static std::string Description(BoosterType type);

protected:
    void Awake() override;

private:
    void BuyWithCoins();
    void BuyWithAdvert();
    bool Refused();

    BoosterType type_ = BoosterType::AutoPack;
    Purchase purchase_;
    Zorvik::Platform::Subscription adWait_;
};

}  // namespace Emberlane
