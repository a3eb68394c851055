#pragma once

#include <string>
#include <vector>

#include "features/dailyreward/AdRewardClaimedEvent.h"
#include "features/dailyreward/DailyRewardPackage.h"
#include "features/dailyreward/ui/AdRewardMilestones.h"
#include "features/dailyreward/ui/DailyAdRewardItemUI.h"
#include "features/dailyreward/ui/DailyFreeRewardItemUI.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The daily reward panel: the day's free reward and a row of advert rewards
// built from a template, with milestone images for the claimed ones and the
// current one. Follows the service's streams for its whole life, so a new
// day while it is closed still rebuilds the row; pushes the saved values to
// the store when it closes.
class DailyRewardUIController final : public Platform::Component {
public:
    static constexpr const char* kPlacementPattern = "reward_daily_reward_{0}";

    Platform::Handle<DailyFreeRewardItemUI> freeRewardUI;
    std::string adRewardItemPrefab = "DailyAdRewardItem";
    Platform::Handle<Platform::GameObject> adRewardContainer;
    Platform::Handle<AdRewardMilestones> adRewardMilestones;

    void UpdateUI();
    void UpdateAdRewardUIs();
    void InitializeAdRewardItems();
    void ClearAdRewardItems();
    void OnRewardPackageChanged(const DailyRewardPackage& package);
    void OnFreeRewardClaimed(bool claimed);
    void OnAdRewardClaimed(const AdRewardClaimedEvent& e);
    bool ForceReset();
    const std::vector<Platform::Handle<DailyAdRewardItemUI>>& AdRewardItems() const { return adRewardUI_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Platform::Handle<DailyAdRewardItemUI>> adRewardUI_;
    bool subscribed_ = false;
    bool built_ = false;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
