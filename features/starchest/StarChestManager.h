#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "economy/currency/ISavableData.h"
#include "economy/rewards/IRewardable.h"
#include "features/starchest/NewGoalData.h"
#include "features/starchest/ProgressChangeData.h"
#include "features/starchest/StarChestConfig.h"
#include "features/starchest/StarChestData.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features::StarChest {

// The star chest: its progress mirrors the balance of the configuration's
// target currency; at the goal a claim grants the drawn rewards, shows them
// in the rewards popup, pays the goal out of the currency and draws the next
// goal's rewards. Made by the boot; its object survives scene loads.
//
// A claim needs the goal reached and the currency's balance to cover it
// (the saved progress may be older than the balance), so a goal is paid once.
class StarChestManager final : public Platform::Component, public ISavableData {
public:
    static constexpr const char* kSaveKey = "STAR_CHEST_DATA";
    static constexpr const char* kTag = "[StarChestManager] ";
    static constexpr const char* kNoRewardError = "No reward available to claim";
    static constexpr const char* kPayReason = "StarChest Goal Complete";

    // The live service, or null.
    static StarChestManager* Instance();

    // Becomes the instance when there is none and loads the configuration
    // by its key, then the saved data, then follows the currency.
    void Setup();
    // The same with a configuration at hand (no load).
    void Setup(std::shared_ptr<StarChestConfig> config);

    const StarChestConfig* Config() const { return config_.get(); }
    const StarChestData* Data() const { return data_.get(); }
    Platform::ReactiveValue<int>& CurrentProgress() { return currentProgress_; }
    std::shared_ptr<GameCurrency> TargetCurrency() const;

    Platform::Observable<ProgressChangeData> OnProgressChanged() const { return onProgressChanged_.AsObservable(); }
    Platform::Observable<std::vector<std::shared_ptr<Rewards::IRewardable>>> OnGoalReached() const {
        return onGoalReached_.AsObservable();
    }
    Platform::Observable<std::vector<std::shared_ptr<Rewards::IRewardable>>> OnRewardClaimed() const {
        return onRewardClaimed_.AsObservable();
    }
    Platform::Observable<NewGoalData> OnNewGoalStarted() const { return onNewGoalStarted_.AsObservable(); }
    Platform::Observable<std::string> OnError() const { return onError_.AsObservable(); }

    void UpdateProgress(int amount);
    bool CanClaimReward() const;
    bool CheckToShowRedNoti() const { return CanClaimReward(); }
    bool ClaimReward();
    float GetProgressPercent() const { return data_ ? data_->ProgressPercent() : 0.f; }
    std::vector<std::shared_ptr<Rewards::IRewardable>> GetCurrentRewards() const;
    void SaveData();
    void LoadData();
    void GenerateNewGoal();

    std::string SaveKey() const override { return kSaveKey; }
    void Initialize() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine InitRoutine();
    void Begin();
    void FreshData();
    std::string RecordText() const;

    std::shared_ptr<StarChestConfig> config_;
    std::unique_ptr<StarChestData> data_;
    Platform::ReactiveValue<int> currentProgress_{0};
    Platform::Subscription currencySubscription_;
    Platform::Subscription syncReload_;  // the record read again after a synchronisation changed it
    Platform::Subject<ProgressChangeData> onProgressChanged_;
    Platform::Subject<std::vector<std::shared_ptr<Rewards::IRewardable>>> onGoalReached_;
    Platform::Subject<std::vector<std::shared_ptr<Rewards::IRewardable>>> onRewardClaimed_;
    Platform::Subject<NewGoalData> onNewGoalStarted_;
    Platform::Subject<std::string> onError_;
    bool claiming_ = false;
};

}  // namespace Zorvik::Features::StarChest
