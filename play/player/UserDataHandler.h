#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/currency/GameCurrency.h"
#include "economy/inventory/GameItem.h"
#include "play/player/HandlerManager.h"
#include "play/player/IUserData.h"
#include "platform/rx/Subscription.h"

namespace Emberlane {

class UserDataHandler;
using UserDataHandlers = HandlerManager<UserDataHandler, IUserData, UserDataHandler>;

// The saved player data: the currencies of the registry, the four booster
// items of the inventory and the level counter "LevelGamePlay". Gains that
// ask for it are raised by every held currency boost of their currency.
class UserDataHandler : public UserDataHandlers, public IUserData {
public:
    static constexpr const char* kFullTypeName = "Emberlane.UserDataHandler";
    static constexpr const char* kTemplateKey = "UserDataHandler";

    // Template fields: the registry names of the currencies and the item
    // ids of the boosters.
    std::string userCoin = "Coin";
    std::string userStar = "Star";
    std::string userHeart = "Heart";
    std::string userBrick = "Brick";
    std::string autoPackBooster = "AutoPack";
    std::string shuffleBooster = "Shuffle";
    std::string timeFreezeBooster = "TimeFreeze";
    std::string defrostBooster = "Defrost";

    int GetCurrentLevelIndex(bool isTrueLevel) override;
    void SetCurrentLevelIndex(int levelIndex) override;
    void AddCoin(int value, const std::string& reason, bool includingBoost) override;
    bool TryPayCoin(int price, const std::string& reason) override;
    int GetCoin() override;
    int GetHeart() override;
    void AddHeart(int value, const std::string& reason, bool includingBoost) override;
    bool ConsumeHeart(int value, const std::string& reason) override;
    void AddStar(int value, const std::string& reason, bool includingBoost) override;
    int GetBoostAmount(BoosterType boosterType) override;
    bool UseBooster(BoosterType boosterType, int amount, const std::string& reason) override;
    void AddBooster(BoosterType boosterType, int amount, const std::string& reason) override;
    void AddBrick(int value, const std::string& reason, bool includingBoost) override;

    // The amount after every held boost of that currency, in inventory order.
    static int CalculateBoostedAmount(const std::string& currencyName, int originalAmount);

protected:
    void OnEnable() override;

private:
    // The currency, or null with an error naming what `doing` could not do.
    static std::shared_ptr<Zorvik::Features::GameCurrency> Currency(const std::string& name, const std::string& doing);
    std::shared_ptr<Zorvik::Features::Inventory::GameItem> Booster(BoosterType type) const;
    void Gain(const std::string& name, int value, const std::string& reason, bool includingBoost);
    // The saved counter, held to 0..N once the level table is in.
    static int ReadCounter();
    // The playable level of the saved counter, once the level table is in.
    void ReadLevelIndex();
    // Listens for the keys a synchronisation changes, once a save handler is in.
    void ListenForSyncs();

    std::optional<int> levelIndex_;
    // Set by a synchronisation that moved the counter: the id of the scene
    // then active, after which the playable level is drawn again.
    std::optional<int> redrawAfterScene_;
    Zorvik::Platform::Subscription syncReload_;
};

}  // namespace Emberlane
