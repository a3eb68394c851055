#pragma once

#include <string>
#include <vector>

#include "economy/currency/GameReward.h"
#include "economy/currency/ISavableData.h"
#include "platform/assets/DataAsset.h"
#include "platform/rx/ReactiveValue.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features {

// A mission: progress towards a requirement and a claimed flag, saved as
// {"progress": n, "claimed": b} (indented by two spaces) under SaveKey().
class GameMission : public Platform::DataAsset, public ISavableData {
public:
    // Editor fields.
    std::string saveKey;  // empty: the asset's name
    std::vector<GameReward> rewards;

    virtual std::string GetDescription() const = 0;
    virtual std::string GetMissionName() const = 0;
    virtual int Requirement() const = 0;

    std::string SaveKey() const override;
    // Reads the record (a missing or damaged one gives 0 and not claimed),
    // then writes it on every change of either value, starting at once.
    void Initialize() override;
    virtual void SaveProgress(int current, bool isClaimed);

    void IncreaseProgress(int value);
    void SetProgress(int value) { currentProgress_.SetValue(value); }
    void ResetProgress();

    Platform::ReactiveValue<int>& CurrentProgress() { return currentProgress_; }
    Platform::ReactiveValue<bool>& IsClaimed() { return isClaimed_; }

protected:
    void Read(const Platform::AssetReader& in) override;

private:
    Platform::ReactiveValue<int> currentProgress_{0};
    Platform::ReactiveValue<bool> isClaimed_{false};
    Platform::CompositeSubscription writers_;
};

}  // namespace Zorvik::Features
