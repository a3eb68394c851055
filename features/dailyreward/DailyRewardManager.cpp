/*
 * Runs the day's rewards on top of a saved status and a package drawn from the pool. Setup gets
 * the packages in, then Begin restores the saved day, fits it to its package and applies a reset
 * that is still owed. From then on claims and watched adverts change the status, save it and tell
 * the observers, while calendar resets replace it with a fresh day. Begin runs again when a
 * synchronisation changes the saved day. Until it has run, status and package are empty and the
 * claims return false.
 */
#include "features/dailyreward/DailyRewardManager.h"

#include <algorithm>

#include "core/sdk/ZKit.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/dailyreward/DailyRecordMerge.h"
#include "features/dailyreward/SavedDailyRewardData.h"
#include "features/rewards/RewardKinds.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::Rewards::DailyReward {

using Platform::Log;
using Saved = SavedDailyRewardData;

namespace {
// Set by Awake, or by Setup while it is empty.
Platform::Handle<DailyRewardManager> g_instance;
}

DailyRewardManager* DailyRewardManager::Instance() { return g_instance.Get(); }

void DailyRewardManager::Awake() {
    // A second manager removes its own object and returns before it subscribes, so the first one
    // keeps the day to itself.
    if (g_instance && g_instance.Get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    g_instance = Platform::Handle<DailyRewardManager>(this);
    engine().DontDestroyOnLoad(gameObject());
    // The day another device brought in is read as at a start (a reset it
    // owes included); before the packages are in, Begin reads it anyway.
    ZKit::SaveLoad::OnChangedBySync()
        .Subscribe([this](const SaveHandlers::SavedKeys& keys) {
            if (ready_ && ReadsAny(keys)) Begin();
        })
        .AddTo(*this);
}

// The keys are the ones DailyRecordMerge merges as one record. The calendar's handled day is among
// them, so a synchronisation that changes only that day still leads to Begin and its check for a
// missed reset.
bool DailyRewardManager::ReadsAny(const SaveHandlers::SavedKeys& keys) {
    return std::ranges::any_of(DailyRecordMerge::Keys(), [&keys](const std::string& key) { return keys.contains(key); });
}

void DailyRewardManager::OnDestroy() {
    // A duplicate that destroys itself also comes through here and must not clear the handle of
    // the manager that stays.
    if (g_instance.Get() == this) g_instance.Reset();
}

// Uses the pool already on this object or adds one on first need, so callers get a reference
// without a null check.
DailyRewardPool& DailyRewardManager::Pool() {
    if (!pool_) {
        auto* pool = GetComponent<DailyRewardPool>();
        pool_ = Platform::Handle<DailyRewardPool>(pool ? pool : &gameObject().AddComponent<DailyRewardPool>());
    }
    return *pool_.Get();
}

void DailyRewardManager::Setup() {
    if (!g_instance) g_instance = Platform::Handle<DailyRewardManager>(this);
    StartRoutine(StartUp());
}

// Nothing is awaited on this path: the manager is ready when the call returns.
void DailyRewardManager::Setup(std::vector<std::shared_ptr<DailyRewardPackage>> packages) {
    if (!g_instance) g_instance = Platform::Handle<DailyRewardManager>(this);
    Pool().SetPackages(std::move(packages));
    Begin();
}

Platform::Routine DailyRewardManager::StartUp() {
    // Begin looks the saved index up in the package list, so it has to wait for the load; on an
    // empty list a valid index would look out of range.
    co_await Pool().LoadRewardPackages();
    co_await RewardKinds::Loaded();
    Begin();
}

void DailyRewardManager::Begin() {
    status_ = Saved::LoadStatus(engine().UtcNow());
    const auto& packages = Pool().RewardPackages();
    const int saved = Saved::LoadCurrentRewardPackageIndex();
    if (saved >= 0 && saved < static_cast<int>(packages.size())) {
        currentRewardPackage_ = packages[static_cast<std::size_t>(saved)];
        onPackageChanged_.OnNext(currentRewardPackage_);
    } else {
        // -1 stands for no saved package and is drawn for silently; another index outside the list
        // is logged first.
        if (saved != -1)
            Log::Warning("Saved daily reward package " + std::to_string(saved) + " is not one of the " +
                         std::to_string(packages.size()) + " packages; a new one is drawn");
        SetupNewRewardPackage();
    }
    // Needs both the status and the package, so it comes after the two are restored and before
    // ready_ lets calendar resets through.
    ClampToPackage();
    ready_ = true;
    // A reset that waited and a reset that was missed can both hold; they lead to one reset.
    if (pendingReset_ || ResetMissed()) {
        pendingReset_ = false;
        ResetDailyRewards();
    }
}

// The calendar saves a new day as handled at once, before the packages are
// in; a run that stopped in between left the day's reset undone, which shows
// as no reset saved or a last reset before the handled day. It is owed from
// the handled day on: a clock that reads an earlier day owes nothing yet (the
// calendar resets the day when the clock reaches it).
bool DailyRewardManager::ResetMissed() const {
    if (!status_) return false;
    const auto handled = static_cast<double>(ZKit::Calendar::GetSaveDaily());
    // Say the handled day is day 12 and the last reset fell on day 11. A clock on day 12 or later
    // owes the reset; a clock still on day 11 does not.
    if (Saved::DayOf(engine().UtcNow()) < Saved::DayOf(handled)) return false;
    return !Saved::HasLastDate() || status_->LastRewardDate() < handled;
}

void DailyRewardManager::ClampToPackage() {
    if (!status_ || !currentRewardPackage_) return;
    const auto& ads = currentRewardPackage_->AdRewards();
    const int last = static_cast<int>(ads.size()) - 1;
    bool changed = false;
    // The index is corrected before the count, because NextAdItem depends on it. With three
    // adverts a saved index of 5 becomes 2; no item is next then, so the watched count is held to
    // 0.
    if (status_->LastClaimedAdRewardIndex() > last) {
        Log::Warning("Saved daily advert index " + std::to_string(status_->LastClaimedAdRewardIndex()) +
                     " is past the day's " + std::to_string(ads.size()) + " advert rewards; held to the last");
        status_->SetLastClaimedAdRewardIndex(last);
        changed = true;
    }
    const AdsRewardsPackage* next = NextAdItem();
    // The completing advert is counted only with its grant, so a saved count stays below the
    // requirement: for an item that needs 3, at most 2.
    const int most = next ? next->RequiredAdsCount() - 1 : 0;
    if (status_->CurrentWatchedAdsCount() > most) {
        Log::Warning("Saved daily watched adverts " + std::to_string(status_->CurrentWatchedAdsCount()) +
                     " is more than the next reward needs; held to " + std::to_string(most));
        status_->SetCurrentWatchedAdsCount(most);
        changed = true;
    }
    if (changed) Save();
}

void DailyRewardManager::Save() const {
    if (status_) Saved::SaveStatus(*status_);
}

void DailyRewardManager::OnCalendarInitialize(bool isDailyReset) {
    if (isDailyReset) HandleDailyReset();
}

void DailyRewardManager::HandleDailyReset() {
    if (!ready_) {
        // Several resets before the packages are in collapse into this one flag, which Begin
        // consumes.
        pendingReset_ = true;
        return;
    }
    if (DayBegun()) return;
    ResetDailyRewards();
}

// A day another install reset, brought in by a synchronisation while this
// clock still read the day before, has begun when this clock reaches it.
bool DailyRewardManager::DayBegun() const {
    if (!status_ || !Saved::HasLastDate()) return false;
    // Another device resets on day 12 while this clock reads day 11. When the calendar here
    // reaches day 12, the days are equal and the reset is skipped, so claims brought in for that
    // day survive.
    return Saved::DayOf(status_->LastRewardDate()) >= Saved::DayOf(engine().UtcNow());
}

void DailyRewardManager::SetupNewRewardPackage() {
    const auto& packages = Pool().RewardPackages();
    if (packages.empty()) return;
    const int i = Platform::Random::Range(0, static_cast<int>(packages.size()));
    currentRewardPackage_ = packages[static_cast<std::size_t>(i)];
    // The saved index is a position in the pool's list, so reordering the packages makes a saved
    // day point to a different one. An empty pool returns above, leaving package and save as they
    // were.
    Saved::SaveCurrentRewardPackageIndex(i);
    onPackageChanged_.OnNext(currentRewardPackage_);
}

void DailyRewardManager::ResetDailyRewards() {
    if (!status_) status_.emplace();
    status_->Reset(engine().UtcNow());
    Saved::SaveResetStatus(*status_);
    SetupNewRewardPackage();
    // Sent last, so that observers of the reset already find the new status and package.
    onReset_.OnNext();
}

// A result that is not null also proves that status_ is set; the callers below use status_ without
// testing it. The pointer leads into the current package's list, and null means there is no
// package yet or the row is finished.
const AdsRewardsPackage* DailyRewardManager::NextAdItem() const {
    if (!status_ || !currentRewardPackage_) return nullptr;
    const auto& ads = currentRewardPackage_->AdRewards();
    const int i = status_->GetNextAvailableAdRewardIndex();
    return i >= 0 && i < static_cast<int>(ads.size()) ? &ads[static_cast<std::size_t>(i)] : nullptr;
}

bool DailyRewardManager::ClaimFreeReward() {
    if (!currentRewardPackage_ || !status_ || status_->HasTakenFreeReward()) return false;
    auto reward = currentRewardPackage_->FreeReward();
    if (!reward) return false;
    bool granted = false;
    // The claim counts only if Reward returns true and its callback has run by then. The callback
    // marks the gift as taken and saves before the popup shows.
    const bool ok = reward->Reward([this, &granted](int) {
        granted = true;
        status_->SetHasTakenFreeReward(true);
        Save();
        onFreeClaimed_.OnNext(true);
    });
    if (!ok || !granted) {
        Log::Warning("The daily free reward " + reward->Description() + " was not granted");
        return false;
    }
    ShowRewards::ShowRewardPopup::Show({reward});
    return true;
}

// Counts one advert toward the next item. For an item that needs 3, the first two calls save and
// report 1 and 2; the third reports 3 as claimable and goes straight on to the claim.
bool DailyRewardManager::WatchAdForReward() {
    if (!currentRewardPackage_ || !status_) return false;
    const AdsRewardsPackage* item = NextAdItem();
    if (!item || !item->Reward()) return false;
    if (status_->CurrentWatchedAdsCount() >= item->RequiredAdsCount()) return false;
    const int i = status_->GetNextAvailableAdRewardIndex();
    status_->IncrementWatchedAds();
    const int watched = status_->CurrentWatchedAdsCount();
    if (!item->CanClaim(watched)) {
        Save();
        onAdsProgress_.OnNext({i, watched, item->RequiredAdsCount(), false});
        return true;
    }
    // The advert that completes the item counts only together with its
    // grant, which saves both.
    onAdsProgress_.OnNext({i, watched, item->RequiredAdsCount(), true});
    if (ClaimAdReward(item, i)) return true;
    // A refused claim takes the advert back, here from 3 to 2. The 3 was not saved by this method,
    // so nothing has to be rewritten, and another advert can try the grant again.
    status_->SetCurrentWatchedAdsCount(watched - 1);
    onAdsProgress_.OnNext({i, watched - 1, item->RequiredAdsCount(), false});
    return false;
}

bool DailyRewardManager::ClaimAdReward(const AdsRewardsPackage* adsPackage, int nextIndex) {
    if (!adsPackage || !adsPackage->Reward() || !status_ || !currentRewardPackage_) return false;
    // In a row of three adverts, only 0 to 2 pass.
    if (nextIndex < 0 || nextIndex >= static_cast<int>(currentRewardPackage_->AdRewards().size())) {
        Log::Warning("Daily advert reward " + std::to_string(nextIndex) + " is not one of the day's " +
                     std::to_string(currentRewardPackage_->AdRewards().size()) + "; refused");
        return false;
    }
    auto reward = adsPackage->Reward();
    bool granted = false;
    const bool ok = reward->Reward([this, &granted, nextIndex](int) {
        granted = true;
        // Index and count change together before the one save: the item is marked as claimed and
        // the next one starts from 0 adverts.
        status_->SetLastClaimedAdRewardIndex(nextIndex);
        status_->ResetWatchedAds();
        Save();
        onAdClaimed_.OnNext({nextIndex});
    });
    if (!ok || !granted) {
        Log::Warning("The daily advert reward " + reward->Description() + " was not granted");
        return false;
    }
    ShowRewards::ShowRewardPopup::Show({reward});
    return true;
}

// Turns true when WatchAdForReward counts the completing advert; the claim that follows, or its
// rollback, makes it false again.
bool DailyRewardManager::CanClaimNextAdReward() const {
    const AdsRewardsPackage* item = NextAdItem();
    return item && item->CanClaim(status_->CurrentWatchedAdsCount());
}

bool DailyRewardManager::CanWatchAdForCurrentReward() const {
    const AdsRewardsPackage* item = NextAdItem();
    return item && status_->CurrentWatchedAdsCount() < item->RequiredAdsCount();
}

// Empty before the day is read and once the last advert reward is claimed.
std::optional<AdsProgressEvent> DailyRewardManager::GetCurrentRewardWatchProgress() const {
    const AdsRewardsPackage* item = NextAdItem();
    if (!item) return std::nullopt;
    const int watched = status_->CurrentWatchedAdsCount();
    return AdsProgressEvent{status_->GetNextAvailableAdRewardIndex(), watched, item->RequiredAdsCount(),
                            item->CanClaim(watched)};
}

bool DailyRewardManager::CheckToShowRedNoti() const {
    if (HasTakenFreeReward()) return CanClaimNextAdReward();
    // A package without a free reward must not light the mark for a gift that cannot be claimed.
    return (currentRewardPackage_ && currentRewardPackage_->FreeReward()) || CanClaimNextAdReward();
}

bool DailyRewardManager::ForceReset() {
    if constexpr (!kForceResetAvailable) {
        Log::Warning("The daily reward's forced reset is for debug builds only");
        return false;
    }
    // The clearing comes before the draw, because the draw saves the index of the new package.
    Saved::ClearSavedData();
    if (!status_) status_.emplace();
    status_->Reset(engine().UtcNow());
    SetupNewRewardPackage();
    onReset_.OnNext();
    return true;
}

std::string DailyRewardManager::CountDownNextDailyReset() const { return ZKit::Calendar::CountDownNextDailyReset(); }

std::shared_ptr<IRewardable> DailyRewardManager::GetFreeReward() const {
    return currentRewardPackage_ ? currentRewardPackage_->FreeReward() : nullptr;
}

// The list belongs to the current package, so a caller should fetch it again after a package
// change instead of keeping the pointer.
const std::vector<AdsRewardsPackage>* DailyRewardManager::GetAdRewards() const {
    return currentRewardPackage_ ? &currentRewardPackage_->AdRewards() : nullptr;
}

}  // namespace Zorvik::Features::Rewards::DailyReward
