#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "play/look/BindClick.h"

namespace Emberlane {

// The win popup: pays the level's stars, 50 bricks and the heart back and
// advances the saved level counter when shown; then Continue (10 coins) or,
// from LevelIndexShowTripleRewards on, 30 coins for a rewarded advert lead
// to the next level or the lobby. Either acts once per scene: one payout,
// one load.
class WinPopup final : public Zorvik::Platform::Component {
public:
    static constexpr int kBricks = 50;
    static constexpr int kContinueCoins = 10;
    static constexpr int kTripleCoins = 30;

    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnContinue;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnTripleRewards;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtStars;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtTitle;
    std::string winAudioClip = "win";

    // Called one second after the last dish, with the level already ended.
    void Show();
    void Continue();
    void WatchAds();
    void OnNext();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TripleRewards();

    Zorvik::Platform::Subscription adWait_;
    bool shown_ = false;
};

}  // namespace Emberlane
