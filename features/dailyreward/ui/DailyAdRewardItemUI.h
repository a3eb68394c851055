#pragma once

#include <string>

#include "features/dailyreward/AdsProgressEvent.h"
#include "features/dailyreward/ui/DailyRewardItemUI.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::Rewards::DailyReward {

// One advert reward of the day: "watched/required" and a claim button that
// plays the rewarded advert of its placement; each completion of that
// placement counts one advert with the service.
class DailyAdRewardItemUI final : public DailyRewardItemUI {
public:
    Platform::Handle<Platform::TextLabel> numAdsToClaimTxt;

    void SetIndex(int index) { index_ = index; }
    int Index() const { return index_; }
    void SetAdPlacement(std::string placement) { adPlacement_ = std::move(placement); }
    const std::string& AdPlacement() const { return adPlacement_; }
    void SetAdsCount(int remainingAds, int requiredAds);
    void UpdateAdsProgress(const AdsProgressEvent& e);
    void Claim() override;

protected:
    void Start() override;

private:
    std::string adPlacement_;
    int index_ = 0;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
