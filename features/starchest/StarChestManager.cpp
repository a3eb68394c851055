/*
 * Keeps one saved progress record level with a currency's balance and turns a reached goal into
 * granted rewards and a new goal. Setup gets the configuration, given or loaded by InitRoutine,
 * and Begin then loads the record before it subscribes, since the handlers use config_ and data_.
 * Balance changes arrive in UpdateProgress, which stores, announces and saves them; a claim runs
 * through ClaimReward, whose payment comes back along that same path. LoadData replaces the data_
 * object, so a pointer from Data() must not be kept across a load.
 */
#include "features/starchest/StarChestManager.h"

#include "core/sdk/ZKit.h"
#include "economy/ui/ShowRewardPopup.h"
#include "features/rewards/RewardKinds.h"
#include "features/starchest/SerializableStarChestData.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::StarChest {

using Platform::Log;
using Platform::TextFormat;

namespace {
Platform::Handle<StarChestManager> g_instance;
std::string Tagged(const std::string& text) { return std::string(StarChestManager::kTag) + text; }
}  // namespace

StarChestManager* StarChestManager::Instance() { return g_instance.Get(); }

void StarChestManager::Awake() {
    // A second copy destroys its object and returns before it touches g_instance, so the first one
    // stays the instance.
    if (g_instance && g_instance.Get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    g_instance = Platform::Handle<StarChestManager>(this);
    engine().DontDestroyOnLoad(gameObject());
}

void StarChestManager::OnDestroy() {
    currencySubscription_.Dispose();
    // A duplicate turned away by Awake ends here too; the comparison keeps it from clearing the
    // live manager's handle.
    if (g_instance.Get() == this) g_instance.Reset();
}

void StarChestManager::Setup() {
    if (!g_instance) g_instance = Platform::Handle<StarChestManager>(this);
    StartRoutine(InitRoutine());
}

void StarChestManager::Setup(std::shared_ptr<StarChestConfig> config) {
    if (!g_instance) g_instance = Platform::Handle<StarChestManager>(this);
    config_ = std::move(config);
    Begin();
}

Platform::Routine StarChestManager::InitRoutine() {
    auto load = engine().Service<Platform::AssetLoader>().LoadAsset<StarChestConfig>(StarChestConfig::kKey);
    co_await load;
    // Awaited whichever way the configuration load went, so the reward kinds are there by the time
    // Begin reads the record and draws rewards.
    co_await Rewards::RewardKinds::Loaded();
    if (load->Succeeded())
        config_ = load->Result();
    else
        Log::Error(Tagged("Failed to load config: ") + load->Error());
    Begin();
}

void StarChestManager::Begin() {
    if (!config_) {
        Log::Error(Tagged("Config is null!"));
        return;
    }
    LoadData();
    // Subscribed before the currency check, so a synchronised record is still read when the target
    // currency is unknown. The handler announces the progress but neither raises onGoalReached_
    // nor calls SaveData.
    syncReload_ = ZKit::SaveLoad::OnChangedBySync().Subscribe([this](const SaveHandlers::SavedKeys& keys) {
        if (!keys.contains(kSaveKey)) return;
        LoadData();
        onProgressChanged_.OnNext({data_->CurrentProgress(), data_->CurrentGoalAmount(), data_->ProgressPercent()});
    });
    auto currency = config_->TargetCurrency();
    if (!currency) {
        Log::Warning(Tagged("Target currency \"" + config_->targetCurrencyName +
                            "\" is not in the registry; the chest does not fill"));
        return;
    }
    currencySubscription_ = currency->OnValueUpdate().Subscribe([this](const GameCurrency::ValueChangeData& change) {
        // The synchronisation that brought in the balance may have brought
        // in the record too: it is read first, so none older is saved over it.
        if (change.Reason == GameCurrency::kSyncReason) LoadData();
        UpdateProgress(change.Current);
    });
}

std::shared_ptr<GameCurrency> StarChestManager::TargetCurrency() const {
    return config_ ? config_->TargetCurrency() : nullptr;
}

// The amount is the whole balance, not a difference, so a smaller one moves the progress back.
// Listeners get the values read back from data_, that is, what was really stored.
void StarChestManager::UpdateProgress(int amount) {
    if (!data_) return;
    data_->SetProgress(amount);
    currentProgress_.SetValue(data_->CurrentProgress());
    onProgressChanged_.OnNext({data_->CurrentProgress(), data_->CurrentGoalAmount(), data_->ProgressPercent()});
    // Each update that finds the goal reached raises onGoalReached_ again, not just the one that
    // crosses it, so listeners must bear repeats.
    if (data_->IsGoalReached()) {
        onGoalReached_.OnNext(GetCurrentRewards());
        Log::Info(TextFormat::Format(Tagged("Goal reached! Progress: {0}/{1}"), data_->CurrentProgress(),
                                     data_->CurrentGoalAmount()));
    }
    SaveData();
}

bool StarChestManager::CanClaimReward() const {
    if (!data_ || !data_->IsGoalReached()) return false;
    auto currency = TargetCurrency();
    // With 50/50 in the record but only 20 in the currency the claim is refused, as the goal is
    // paid from the balance.
    return currency && currency->Value() >= data_->CurrentGoalAmount();
}

bool StarChestManager::ClaimReward() {
    // claiming_ stays true from before the first reward until after the new goal, so a listener
    // that calls ClaimReward in between is refused; the goal may still be unpaid then, and its
    // rewards would be given twice. A refusal changes no data and is reported through onError_.
    if (claiming_ || !CanClaimReward()) {
        Log::Warning(Tagged("Cannot claim reward. Goal not reached or already claimed."));
        onError_.OnNext(kNoRewardError);
        return false;
    }
    claiming_ = true;
    std::vector<std::shared_ptr<Rewards::IRewardable>> granted;
    for (auto& reward : GetCurrentRewards()) {
        // A null entry, or one whose Reward returns false, is left out of granted, so the popup
        // and onRewardClaimed_ carry only what was given. The claim goes on and the goal is paid
        // all the same.
        if (reward && reward->Reward({})) {
            granted.push_back(reward);
            continue;
        }
        Log::Warning(Tagged("Error giving reward ") + (reward ? reward->Description() : std::string("(none)")) +
                     ": not granted; skipped");
    }
    Rewards::ShowRewards::ShowRewardPopup::Show(granted);
    onRewardClaimed_.OnNext(granted);
    // The pay's change runs UpdateProgress with the remaining balance.
    if (auto currency = TargetCurrency()) currency->PayValue(data_->CurrentGoalAmount(), kPayReason);
    // Comes after the payment, which reads the finished goal's amount from data_; reset earlier,
    // data_ would give the next goal's amount instead.
    GenerateNewGoal();
    Log::Info(TextFormat::Format(Tagged("Reward claimed! New goal: {0}/{1}"), data_->CurrentProgress(),
                                 data_->CurrentGoalAmount()));
    claiming_ = false;
    return true;
}

std::vector<std::shared_ptr<Rewards::IRewardable>> StarChestManager::GetCurrentRewards() const {
    return data_ ? data_->GetCurrentRewards(config_.get()) : std::vector<std::shared_ptr<Rewards::IRewardable>>{};
}

void StarChestManager::GenerateNewGoal() {
    if (!config_ || !data_) return;
    data_->ResetForNewGoal(config_->GoalAmount, config_->GetRandomRewardIndices());
    currentProgress_.SetValue(data_->CurrentProgress());
    onNewGoalStarted_.OnNext({data_->CurrentGoalAmount(), data_->ProgressPercent(), data_->CurrentRewardIndices()});
    SaveData();
}

// Dereferences data_ without a test, so a record must exist first, as SaveData and LoadData make
// sure.
std::string StarChestManager::RecordText() const {
    SerializableStarChestData record;
    record.currentProgress = data_->CurrentProgress();
    record.currentGoalAmount = data_->CurrentGoalAmount();
    record.currentRewardIndices = data_->CurrentRewardIndices();
    return record.ToJson();
}

void StarChestManager::SaveData() {
    if (data_) ZKit::SaveLoad::Save(kSaveKey, RecordText());
}

// Replaces data_ without saving it. With no configuration the goal is 0 and no rewards are drawn;
// a later LoadData that has one replaces such a goal.
void StarChestManager::FreshData() {
    const int goal = config_ ? config_->GoalAmount : 0;
    data_ = std::make_unique<StarChestData>(goal);
    if (config_) data_->SetRewardIndices(config_->GetRandomRewardIndices());
}

void StarChestManager::LoadData() {
    const std::string text = ZKit::SaveLoad::Load(kSaveKey, "");
    if (text.empty()) {
        // A fresh record, no progress of the player's: on the account it
        // never outranks another install's.
        FreshData();
        ZKit::SaveLoad::SaveAsDefault(kSaveKey, RecordText());
    } else {
        SerializableStarChestData record;
        std::string why;
        switch (SerializableStarChestData::FromJson(text, record, why)) {
            // Neither this case nor the next writes the fresh record back; the stored text stays
            // as it is until a later save.
            case SerializableStarChestData::Parse::NoRecord: FreshData(); break;
            case SerializableStarChestData::Parse::NotRecord:
                Log::Warning(Tagged("Old save format detected, migrating to new index-based format") + " (" + why +
                             ")");
                FreshData();
                break;
            case SerializableStarChestData::Parse::Record: {
                if (record.currentProgress < 0)
                    Log::Warning(Tagged("Saved progress ") + std::to_string(record.currentProgress) +
                                 " is below 0; read as 0");
                data_ = std::make_unique<StarChestData>(record.currentGoalAmount);
                data_->SetProgress(record.currentProgress);
                data_->SetRewardIndices(record.currentRewardIndices);
                if (config_) {
                    // A stored goal of 0 or less gives way to the configured amount. The saved
                    // indices are passed along unchanged, as they are tested just below.
                    if (data_->CurrentGoalAmount() <= 0) data_->ResetForNewGoal(config_->GoalAmount, record.currentRewardIndices);
                    bool fits = !record.currentRewardIndices.empty();
                    // With a pool of 5 the indices 0 to 4 fit: {1, 4} is kept, while {1, 5} makes
                    // the whole list be drawn again. An empty list is drawn again too, but without
                    // the warning.
                    for (int i : record.currentRewardIndices) fits = fits && i >= 0 && i < config_->RewardPoolCount();
                    if (!fits) {
                        if (!record.currentRewardIndices.empty())
                            Log::Warning(Tagged("Saved reward indices no longer fit the pool of ") +
                                         std::to_string(config_->RewardPoolCount()) + "; drawn again");
                        data_->SetRewardIndices(config_->GetRandomRewardIndices());
                    }
                }
                break;
            }
        }
    }
    currentProgress_.SetValue(data_->CurrentProgress());
    Log::Info(TextFormat::Format(Tagged("Data loaded. Progress: {0}/{1}"), data_->CurrentProgress(),
                                 data_->CurrentGoalAmount()));
}

}  // namespace Zorvik::Features::StarChest
