/*
 * Runs the advert round trip for one reward. Claim only shows the advert; when its placement
 * completes, the manager is told through WatchAdForReward, and the manager's progress event brings
 * the new count back to the label.
 */
#include "features/dailyreward/ui/DailyAdRewardItemUI.h"

#include "features/dailyreward/DailyRewardManager.h"
#include "platform/base/TextFormat.h"
#include "services/ads/AdsService.h"

namespace Zorvik::Features::Rewards::DailyReward {

using Utilities::Ads::AdsService;

void DailyAdRewardItemUI::Start() {
    if (auto* manager = DailyRewardManager::Instance())
        manager->OnAdsProgressChanged().Subscribe([this](const AdsProgressEvent& e) { UpdateAdsProgress(e); }).AddTo(*this);
    // The placement is compared when the event arrives, so one set after Start still works.
    AdsService::OnAdsComplete()
        .Where([this](const std::string& p) { return p == adPlacement_; })
        .Subscribe([] {
            if (auto* manager = DailyRewardManager::Instance()) manager->WatchAdForReward();
        })
        .AddTo(*this);
}

void DailyAdRewardItemUI::UpdateAdsProgress(const AdsProgressEvent& e) {
    if (e.rewardIndex == index_) SetAdsCount(e.currentWatchedCount, e.requiredCount);
}

// Despite its name, remainingAds receives the watched count: two of three adverts watched shows
// 2/3.
void DailyAdRewardItemUI::SetAdsCount(int remainingAds, int requiredAds) {
    if (auto* text = numAdsToClaimTxt.Get()) text->SetPlainText(Platform::TextFormat::Format("{0}/{1}", remainingAds, requiredAds));
}

void DailyAdRewardItemUI::Claim() { AdsService::ShowAds(adPlacement_, false, {}); }

}  // namespace Zorvik::Features::Rewards::DailyReward
