#pragma once

#include <string>

#include "core/utilities/Singleton.h"
#include "play/player/IUserData.h"

namespace Emberlane {

// Player data kept in memory for scenes where levels are tried without
// saved progress; takes over as the current handler when enabled.
class TestDataHandler final : public Zorvik::Utilities::Singleton<TestDataHandler>, public IUserData {
public:
    // Template fields; LevelIndex stands for the saved counter.
    int LevelIndex = 0;
    int Coin = 0;
    int Heart = 0;
    int Star = 0;
    int AutoPackBooster = 0;
    int ShuffleBooster = 0;
    int TimeFreezeBooster = 0;
    int DefrotsFreezeBooster = 0;

    int GetCurrentLevelIndex(bool isTrueLevel) override { return isTrueLevel ? LevelIndex : levelIndex_; }
    void SetCurrentLevelIndex(int levelIndex) override;
    void AddCoin(int value, const std::string&, bool) override { Coin += value; }
    bool TryPayCoin(int price, const std::string& reason) override;
    int GetCoin() override { return Coin; }
    int GetHeart() override { return Heart; }
    void AddHeart(int value, const std::string&, bool) override { Heart += value; }
    bool ConsumeHeart(int value, const std::string& reason) override;
    void AddStar(int value, const std::string&, bool) override { Star += value; }
    int GetBoostAmount(BoosterType boosterType) override;
    bool UseBooster(BoosterType boosterType, int amount, const std::string& reason) override;
    void AddBooster(BoosterType boosterType, int amount, const std::string& reason) override;
    void AddBrick(int, const std::string&, bool) override {}

protected:
    void OnEnable() override;
    void Start() override;

private:
    int* Field(BoosterType type);
    int levelIndex_ = 0;
};

}  // namespace Emberlane
