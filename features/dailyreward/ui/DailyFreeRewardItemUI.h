#pragma once

#include "features/dailyreward/ui/DailyRewardItemUI.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The day's free reward; once claimed it shows the time to the next
// 00:00 UTC, refreshed every `updateInterval` seconds of game time.
class DailyFreeRewardItemUI final : public DailyRewardItemUI {
public:
    Platform::Handle<Platform::TextLabel> countdownText;
    float updateInterval = 1;

    void UpdateUI() override;
    void Claim() override;

protected:
    void Update() override;

private:
    void RefreshCountdown();
    double nextUpdateTime_ = 0;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
