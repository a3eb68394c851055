#pragma once

#include <memory>
#include <string>
#include <utility>

#include "economy/currency/GameCurrency.h"
#include "economy/rewards/CurrencyReward.h"
#include "features/piggybank/PiggyBankConfig.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features::PiggyBank {

// The piggy bank: deposits turn one currency into a saved amount of another
// at a fixed rate, up to a cap; a claim empties the bank for the highest
// milestone reached times the option's multiplier. Made by the boot; its
// object survives scene loads.
//
// A deposit that would pass the cap is refused before anything is paid, and
// a claim needs the accumulated currency to pay out in.
class PiggyBankManager final : public Platform::Component {
public:
    static constexpr const char* kSaveKey = "PIGGY_BANK_ACCUMULATED";
    static constexpr const char* kDepositReason = "deposit";
    static constexpr const char* kFullMessage = "The piggy bank is full";

    static PiggyBankManager* Instance();

    // Becomes the instance when there is none and loads the configuration by its key.
    void Setup();
    // The same with a configuration at hand (no load).
    void Setup(std::shared_ptr<PiggyBankConfig> config);

    PiggyBankConfig* Config() const { return config_.get(); }
    const std::shared_ptr<GameCurrency>& AccumulatedCurrency() const { return accumulated_; }
    const std::shared_ptr<GameCurrency>& DepositCurrency() const { return deposit_; }
    Platform::ReactiveValue<int>& CurrentAmount() { return currentAmount_; }
    int MaxPossibleAccumulation() const { return config_ ? config_->GetMaxAccumulation() : 0; }

    Platform::Observable<int> OnGAccumulated() const { return onAccumulated_.AsObservable(); }
    Platform::Observable<std::pair<int, int>> OnMilestoneClaimed() const { return onClaimed_.AsObservable(); }
    Platform::Observable<Platform::Unit> OnFailedToClaim() const { return onFailedToClaim_.AsObservable(); }
    Platform::Observable<int> OnDepositSuccess() const { return onDepositSuccess_.AsObservable(); }
    Platform::Observable<Platform::Unit> OnDepositFailed() const { return onDepositFailed_.AsObservable(); }

    // One deposit at the configured rate; `message` is the player-facing
    // reason of a refusal.
    bool TryDeposit(std::string& message);
    void Accumulate(int value);
    // Empties the bank and prepares the payout (not granted here).
    bool ClaimMilestone(int multiplier, std::shared_ptr<Rewards::CurrencyReward>& reward);
    int GetCurrentMilestoneIndex() const;
    int GetLastPassedMilestoneValue() const;
    int GetNextMilestoneValue() const;
    float GetProgressToNextMilestone() const;
    bool CanClaimMilestone() const { return GetLastPassedMilestoneValue() > 0; }
    void Load();
    void Save() const;
    void ResetPiggyBank();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine InitRoutine();
    void Begin();
    std::string CurrencyName(const std::shared_ptr<GameCurrency>& c) const;

    std::shared_ptr<PiggyBankConfig> config_;
    std::shared_ptr<GameCurrency> accumulated_;
    std::shared_ptr<GameCurrency> deposit_;
    Platform::ReactiveValue<int> currentAmount_{0};
    Platform::Subject<int> onAccumulated_;
    Platform::Subscription syncReload_;  // the saved amount read again after a synchronisation changed it
    Platform::Subject<std::pair<int, int>> onClaimed_;
    Platform::Subject<Platform::Unit> onFailedToClaim_;
    Platform::Subject<int> onDepositSuccess_;
    Platform::Subject<Platform::Unit> onDepositFailed_;
};

}  // namespace Zorvik::Features::PiggyBank
