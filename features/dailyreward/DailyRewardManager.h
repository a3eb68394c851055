#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/ISaveHandler.h"
#include "core/sdk/ICalendarHandler.h"
#include "features/dailyreward/AdRewardClaimedEvent.h"
#include "features/dailyreward/AdsProgressEvent.h"
#include "features/dailyreward/DailyRewardPackage.h"
#include "features/dailyreward/DailyRewardPool.h"
#include "features/dailyreward/DailyRewardStatus.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Zorvik::Features::Rewards::DailyReward {

// The daily reward: each UTC day one package drawn from the pool, with a
// free reward claimable once and a row of advert rewards, each unlocked in
// order by its number of completed rewarded adverts. Made by the boot; the
// calendar resets it at start-up on a new day and at each 00:00 UTC. Every
// change of the day's status is saved at once.
//
// The packages load over the first frames; a calendar reset that comes
// before they are in is applied once they are, after the saved day is read.
// A run that stops first leaves a last reset before the day the calendar
// saved as handled; the next start applies the reset then, unless the clock
// reads a day before the handled one. A synchronisation that changes the
// saved day reads it again, as a start does.
// Claims report success only when their reward was granted.
class DailyRewardManager final : public Platform::Component, public ICalendarHandler {
public:
    static DailyRewardManager* Instance();
    // Whether ForceReset does anything in this build (debug builds only).
    static constexpr bool kForceResetAvailable =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    // Becomes the instance when there is none, loads the packages and the saved day.
    void Setup();
    // The same with these packages (no load).
    void Setup(std::vector<std::shared_ptr<DailyRewardPackage>> packages);
    bool IsReady() const { return ready_; }

    void OnCalendarInitialize(bool isDailyReset) override;
    void HandleDailyReset() override;

    bool ClaimFreeReward();
    bool WatchAdForReward();
    bool ClaimAdReward(const AdsRewardsPackage* adsPackage, int nextIndex);
    bool CheckToShowRedNoti() const;
    // Debug builds: a new day from a clean save. Elsewhere refused (false).
    bool ForceReset();
    std::string CountDownNextDailyReset() const;

    std::shared_ptr<IRewardable> GetFreeReward() const;
    const std::vector<AdsRewardsPackage>* GetAdRewards() const;
    const DailyRewardPackage* CurrentPackage() const { return currentRewardPackage_.get(); }
    bool HasTakenFreeReward() const { return status_ && status_->HasTakenFreeReward(); }
    int LastClaimedAdRewardIndex() const { return status_ ? status_->LastClaimedAdRewardIndex() : -1; }
    int CurrentWatchedAdsCount() const { return status_ ? status_->CurrentWatchedAdsCount() : 0; }
    int NextAvailableAdRewardIndex() const { return status_ ? status_->GetNextAvailableAdRewardIndex() : 0; }
    bool CanClaimNextAdReward() const;
    bool CanWatchAdForCurrentReward() const;
    std::optional<AdsProgressEvent> GetCurrentRewardWatchProgress() const;

    Platform::Observable<Platform::Unit> OnDailyRewardsReset() const { return onReset_.AsObservable(); }
    Platform::Observable<std::shared_ptr<DailyRewardPackage>> OnRewardPackageChanged() const {
        return onPackageChanged_.AsObservable();
    }
    Platform::Observable<bool> OnFreeRewardClaimed() const { return onFreeClaimed_.AsObservable(); }
    Platform::Observable<AdRewardClaimedEvent> OnAdRewardClaimed() const { return onAdClaimed_.AsObservable(); }
    Platform::Observable<AdsProgressEvent> OnAdsProgressChanged() const { return onAdsProgress_.AsObservable(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine StartUp();
    DailyRewardPool& Pool();
    void Begin();
    // Whether a synchronisation that changed `keys` changed the saved day.
    static bool ReadsAny(const SaveHandlers::SavedKeys& keys);
    void SetupNewRewardPackage();
    void ResetDailyRewards();
    void ClampToPackage();
    bool ResetMissed() const;
    // Whether the saved day's last reset falls on today or later.
    bool DayBegun() const;
    void Save() const;
    // The advert item after the last claimed one, or null.
    const AdsRewardsPackage* NextAdItem() const;

    Platform::Handle<DailyRewardPool> pool_;
    std::optional<DailyRewardStatus> status_;
    std::shared_ptr<DailyRewardPackage> currentRewardPackage_;
    bool ready_ = false;
    bool pendingReset_ = false;
    Platform::Subject<Platform::Unit> onReset_;
    Platform::Subject<std::shared_ptr<DailyRewardPackage>> onPackageChanged_;
    Platform::Subject<bool> onFreeClaimed_;
    Platform::Subject<AdRewardClaimedEvent> onAdClaimed_;
    Platform::Subject<AdsProgressEvent> onAdsProgress_;
};

}  // namespace Zorvik::Features::Rewards::DailyReward
