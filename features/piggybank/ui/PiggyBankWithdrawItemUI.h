#pragma once

#include "features/piggybank/WithdrawOption.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "services/ads/RewardedAdRequest.h"

namespace Zorvik::Features::PiggyBank::UI {

// One way of emptying the bank: its multiplier, its payout at the milestone
// reached (refreshed with the bank) and a free or a watch-advert button,
// usable while a milestone is reached.
//
// An advert entry withdraws on the completion of the advert it asked for
// only, once; the wait ends when that advert is closed early or fails, or
// when the entry hides.
class PiggyBankWithdrawItemUI final : public Platform::Component {
public:
    static constexpr const char* kBlankPlacement = "Ad placement is null or whitespace";

    Platform::Handle<Platform::TextLabel> multiplierText;
    Platform::Handle<Platform::TextLabel> amountText;
    Platform::Handle<Platform::Button> freeBtn;
    Platform::Handle<Platform::Button> watchAdsBtn;

    void Setup(const WithdrawOption& option);
    void CheckMilestone();
    void Withdraw();
    void OnFreeBtnClick() { Withdraw(); }
    void OnWatchAdsBtnClick();

protected:
    void Awake() override;
    void OnDisable() override { advert_.Cancel(); }

private:
    void ShowAmount();

    WithdrawOption currentOption_;
    Utilities::Ads::RewardedAdRequest advert_;
    bool advertBound_ = false;
};

}  // namespace Zorvik::Features::PiggyBank::UI
