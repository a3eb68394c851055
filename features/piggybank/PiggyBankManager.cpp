/*
 * Runs the piggy bank: deposits turn one currency into a stored amount, and a claim turns the
 * highest milestone passed into a reward and empties the bank. Setup supplies the config, either
 * loaded by key or passed in, and Begin then resolves the currencies and loads the saved amount,
 * so deposits and claims need Setup first. The amount lives in currentAmount_, is saved after each
 * change made here, and is reloaded when a sync alters its key. Milestone and progress queries are
 * worked out from that amount and the config, with nothing stored.
 */
#include "features/piggybank/PiggyBankManager.h"

#include <algorithm>

#include "core/sdk/ZKit.h"
#include "features/rewards/RewardKinds.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::PiggyBank {

using Platform::Log;
using Platform::TextFormat;

namespace {
Platform::Handle<PiggyBankManager> g_instance;
}  // namespace

PiggyBankManager* PiggyBankManager::Instance() { return g_instance.Get(); }

void PiggyBankManager::Awake() {
    // The first instance stays; a later duplicate destroys its own object and never takes over the
    // handle.
    if (g_instance && g_instance.Get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    g_instance = Platform::Handle<PiggyBankManager>(this);
    engine().DontDestroyOnLoad(gameObject());
}

void PiggyBankManager::OnDestroy() {
    // A destroyed duplicate must not clear the handle of the instance that stays.
    if (g_instance.Get() == this) g_instance.Reset();
}

void PiggyBankManager::Setup() {
    if (!g_instance) g_instance = Platform::Handle<PiggyBankManager>(this);
    StartRoutine(InitRoutine());
}

void PiggyBankManager::Setup(std::shared_ptr<PiggyBankConfig> config) {
    if (!g_instance) g_instance = Platform::Handle<PiggyBankManager>(this);
    config_ = std::move(config);
    Begin();
}

Platform::Routine PiggyBankManager::InitRoutine() {
    auto load = engine().Service<Platform::AssetLoader>().LoadAsset<PiggyBankConfig>(PiggyBankConfig::kKey);
    co_await load;
    // Both waits end before Begin, so the reward kinds are loaded by the time the bank is usable.
    // After a failed load Begin still runs and stops at its own check if there is no config.
    co_await Rewards::RewardKinds::Loaded();
    if (load->Succeeded())
        config_ = load->Result();
    else
        Log::Error("[PiggyBankManager] Failed to load config: " + load->Error());
    Begin();
}

void PiggyBankManager::Begin() {
    if (!config_) {
        Log::Error("[PiggyBankManager] Config is null!");
        return;
    }
    // A missing currency does not stop the setup: without the accumulated one claims are refused,
    // and without the deposit one deposits are.
    accumulated_ = config_->AccumulatedCurrency();
    if (!accumulated_)
        Log::Warning("[PiggyBankManager] The accumulated currency \"" + config_->accumulatedGameCurrency +
                     "\" is not in the registry; nothing can be claimed");
    Load();
    deposit_ = config_->DepositCurrency();
    // Without this reload the old amount would stay in memory after a sync, and the next Save
    // would write it over the synced one.
    syncReload_ = ZKit::SaveLoad::OnChangedBySync().Subscribe([this](const SaveHandlers::SavedKeys& keys) {
        if (keys.contains(kSaveKey)) Load();
    });
}

std::string PiggyBankManager::CurrencyName(const std::shared_ptr<GameCurrency>& c) const {
    return c ? c->CurrencyName() : std::string("(none)");
}

// All checks come before the payment, so a refused deposit costs nothing. Each refusal raises the
// failed event, but only a full bank and a lack of currency give a message for the player;
// otherwise it stays empty.
bool PiggyBankManager::TryDeposit(std::string& message) {
    message.clear();
    if (!deposit_) {
        Log::Error("[PiggyBank] TryDeposit: Selected deposit currency is null.");
        onDepositFailed_.OnNext({});
        return false;
    }
    const DepositOption* option = config_ ? &config_->GetDepositOption() : nullptr;
    if (!option || option->inputAmount <= 0 || option->outputAmount <= 0) {
        Log::Error("[PiggyBank] TryDeposit: Could not find a valid deposit option for " + CurrencyName(deposit_) +
                   " in config, or input/output amounts are non-positive.");
        onDepositFailed_.OnNext({});
        return false;
    }
    // What the cap would cut off would be paid for and lost.
    if (currentAmount_.Value() + option->outputAmount > MaxPossibleAccumulation()) {
        Log::Warning(TextFormat::Format("[PiggyBank] TryDeposit: The bank holds {0} of {1}; a deposit of {2} would pass the cap.",
                                        currentAmount_.Value(), MaxPossibleAccumulation(), option->outputAmount));
        onDepositFailed_.OnNext({});
        message = kFullMessage;
        return false;
    }
    if (deposit_->Value() < option->inputAmount) {
        Log::Error(TextFormat::Format("[PiggyBank] TryDeposit: Not enough {0} to deposit. Have {1}, need {2}.",
                                      CurrencyName(deposit_), deposit_->Value(), option->inputAmount));
        onDepositFailed_.OnNext({});
        message = "Not enough " + CurrencyName(deposit_) + " to deposit";
        return false;
    }
    if (!deposit_->PayValue(option->inputAmount, kDepositReason)) {
        onDepositFailed_.OnNext({});
        return false;
    }
    // The amount is raised and saved before the success event, so its listeners already see the
    // new total.
    Accumulate(option->outputAmount);
    onDepositSuccess_.OnNext(option->outputAmount);
    return true;
}

void PiggyBankManager::Accumulate(int value) {
    if (value <= 0) return;
    const int cap = MaxPossibleAccumulation();
    const int amount = currentAmount_.Value();
    // Comparing with cap - value avoids adding first, which could overflow. With a cap of 500 and
    // 480 stored, adding 30 gives 480 > 470, so the amount becomes 500.
    currentAmount_.SetValue(amount > cap - value ? cap : amount + value);
    onAccumulated_.OnNext(currentAmount_.Value());
    Save();
}

// Pays by the milestone, not by the stored amount: with milestones 100 and 250, a bank of 170 and
// a multiplier of 2 give 200, and the bank goes to 0. The reward is only created and returned;
// granting it is left to the caller. On failure the reward is null and the amount is unchanged.
bool PiggyBankManager::ClaimMilestone(int multiplier, std::shared_ptr<Rewards::CurrencyReward>& reward) {
    reward.reset();
    const int v = GetLastPassedMilestoneValue();
    if (v <= 0) {
        Log::Info("[PiggyBank] No milestone passed to claim.");
        onFailedToClaim_.OnNext({});
        return false;
    }
    if (!accumulated_) {
        Log::Error("[PiggyBank] No accumulated currency to pay the milestone in; the bank keeps its amount.");
        onFailedToClaim_.OnNext({});
        return false;
    }
    Log::Info(TextFormat::Format("[PiggyBank] Claiming milestone: {0} {1}", v, CurrencyName(accumulated_)));
    const int payout = multiplier * v;
    currentAmount_.SetValue(0);
    onClaimed_.OnNext({payout, 0});
    Save();
    reward = std::make_shared<Rewards::CurrencyReward>(accumulated_, payout);
    return true;
}

// Searches from the top, so with ascending milestones the first match is the highest one reached.
// For 100, 250 and 500, an amount of 250 gives index 1 and 99 gives -1.
int PiggyBankManager::GetCurrentMilestoneIndex() const {
    if (!config_) return -1;
    const auto& m = config_->Milestones;
    for (int i = static_cast<int>(m.size()) - 1; i >= 0; --i)
        if (m[static_cast<std::size_t>(i)] <= currentAmount_.Value()) return i;
    return -1;
}

int PiggyBankManager::GetLastPassedMilestoneValue() const {
    const int i = GetCurrentMilestoneIndex();
    return i < 0 ? 0 : config_->Milestones[static_cast<std::size_t>(i)];
}

int PiggyBankManager::GetNextMilestoneValue() const {
    if (!config_ || config_->Milestones.empty()) return 0;
    const auto& m = config_->Milestones;
    const int next = GetCurrentMilestoneIndex() + 1;
    // Past the last milestone there is no next one, so the cap stands in for it.
    return next < static_cast<int>(m.size()) ? m[static_cast<std::size_t>(next)] : MaxPossibleAccumulation();
}

// Progress is measured from the last milestone passed, not from 0: between 100 and 250, an amount
// of 150 gives 50 / 150, about 0.33. At the last milestone the next value equals the previous one,
// so full progress is returned before the division.
float PiggyBankManager::GetProgressToNextMilestone() const {
    if (!config_ || config_->Milestones.empty()) return 0;
    const int prev = GetLastPassedMilestoneValue();
    const int next = GetNextMilestoneValue();
    const int amount = currentAmount_.Value();
    const int cap = MaxPossibleAccumulation();
    if (next <= prev && (amount >= cap || (cap > 0 && prev == cap))) return 1;
    if (next != prev)
        return std::clamp(static_cast<float>(amount - prev) / static_cast<float>(next - prev), 0.f, 1.f);
    if (amount <= 0 || cap <= 0) return 0;
    return amount < cap ? 0.f : 1.f;
}

void PiggyBankManager::Load() {
    int saved = ZKit::SaveLoad::Load(kSaveKey, 0);
    // Loading with two different fallbacks tells a real number from an unreadable value: a number
    // comes back the same both times, while an unreadable one gives 0 and then -1.
    if (ZKit::SaveLoad::HasKey(kSaveKey) && saved != ZKit::SaveLoad::Load(kSaveKey, -1)) {
        Log::Warning(std::string("[PiggyBank] The saved \"") + kSaveKey + "\" is not a number; read as none");
    } else if (saved < 0) {
        Log::Warning(TextFormat::Format("[PiggyBank] The saved amount {0} is below 0; read as none", saved));
        saved = 0;
    }
    // A saved amount above the cap, as after the milestones were lowered, is cut to the cap in
    // memory; the stored value changes only with the next Save.
    currentAmount_.SetValue(std::min(saved, MaxPossibleAccumulation()));
}

void PiggyBankManager::Save() const { ZKit::SaveLoad::Save(kSaveKey, currentAmount_.Value()); }

// Empties the bank without paying anything out, and tells the accumulation listeners the new
// amount of 0 once it is saved.
void PiggyBankManager::ResetPiggyBank() {
    currentAmount_.SetValue(0);
    Save();
    onAccumulated_.OnNext(0);
    Log::Info("[PiggyBank] (" + CurrencyName(accumulated_) + ") Piggy bank has been reset.");
}

}  // namespace Zorvik::Features::PiggyBank
