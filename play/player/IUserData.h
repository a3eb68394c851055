#pragma once

#include <string>

#include "play/player/BoosterType.h"

namespace Emberlane {

// The player's data as level play and the lobby see it: the level counter
// and playable level, coins, hearts, stars, bricks and boosters.
class IUserData {
public:
    virtual ~IUserData() = default;

    // isTrueLevel: the saved counter (index of the next level); otherwise
    // the index of the level the next level scene plays.
    virtual int GetCurrentLevelIndex(bool isTrueLevel) = 0;
    virtual void SetCurrentLevelIndex(int levelIndex) = 0;
    // A value of 0 or below pays -value; nothing happens when it is more
    // than is held.
    virtual void AddCoin(int value, const std::string& reason, bool includingBoost) = 0;
    // Pays `price` coins; false, with nothing paid, when fewer are held.
    virtual bool TryPayCoin(int price, const std::string& reason) = 0;
    virtual int GetCoin() = 0;
    virtual int GetHeart() = 0;
    virtual void AddHeart(int value, const std::string& reason, bool includingBoost) = 0;
    virtual bool ConsumeHeart(int value, const std::string& reason) = 0;
    virtual void AddStar(int value, const std::string& reason, bool includingBoost) = 0;
    // The boosters of that type that UseBooster can spend.
    virtual int GetBoostAmount(BoosterType boosterType) = 0;
    // Spends `amount` boosters; false, with nothing spent, when fewer are
    // held (or amount is not positive). Fire a booster only on true.
    virtual bool UseBooster(BoosterType boosterType, int amount, const std::string& reason) = 0;
    virtual void AddBooster(BoosterType boosterType, int amount, const std::string& reason) = 0;
    virtual void AddBrick(int value, const std::string& reason, bool includingBoost) = 0;
};

}  // namespace Emberlane
