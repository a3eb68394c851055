#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/IRewardable.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "play/look/BindClick.h"

namespace Emberlane {

class RefillHeartPopup;

// The lose popup, one object with three panels: the revive-time offer when
// the clock runs out (30 s for 300 coins or a rewarded advert), the
// revive-shipper offer (a rewarded advert), and the failed panel reached by
// declining, which pays the level's stars and one consolation reward and
// offers a retry for a heart or the way home.
//
// While it is open the level clock holds. The failed panel is final for the
// scene: once it has opened no later offer replaces it and no dish wins the
// level. A level won while an offer is up withdraws the offer unpaid, and
// a won level opens no panel. Retry and home act
// once per scene. An advert wait is used only by a completion of its own
// placement and ends when the popup hides. During an unlimited-heart period
// a retry spends nothing and goes ahead even with no hearts held.
class LosePopup final : public Zorvik::Platform::Component {
public:
    enum class Panel { Hidden, ReviveTime, ReviveShipper, Failed };
    static constexpr int kReviveCoins = 300;
    static constexpr const char* kPauseSource = "LosePopup";

    std::string loseAudioClip = "lose";
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> reviveShipper;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> reviveTime;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> failed;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnFailedRestart;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnReviveShipper;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnReviveTimeAds;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnReviveTimeCoin;
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::Button>> btnClose;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnFailedHome;
    Zorvik::Platform::Handle<RefillHeartPopup> refillPopup;
    std::string successClip = "coin";
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> shopInGame;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtFailedStars;
    std::vector<std::shared_ptr<Zorvik::Features::Rewards::IRewardable>> consolationRewards;
    // Awake fills consolationRewards from the content's consolation pool.
    bool consolationFromContent = false;

    void ShowReviveTime();
    void ShowReviveShipper();
    void ShowFailed();
    void OnReivieTime();
    void OnRevivieShipper();
    void ReviveTimeByAds();
    void ReviveTimeByCoin();
    void Retry();
    void Home();
    Panel Shown() const;
    // The failed panel has opened and paid: the level's outcome.
    bool HasFailed() const { return panel_ == Panel::Failed; }
    // The level was won: a revive offer still up closes, unpaid.
    void WithdrawOffer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(Panel panel);
    void WaitForAdvert(std::function<void()> onCompleted);

    Zorvik::Platform::Subscription adWait_;
    Panel panel_ = Panel::Hidden;
};

}  // namespace Emberlane
