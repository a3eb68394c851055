/*
 * Answers player data calls from the saved level counter, the currencies and the inventory. The
 * saved counter is the source, while levelIndex_ keeps the level drawn from it, so that a random
 * replay level stays the same between reads. OnEnable registers the handler, draws the level and
 * listens for syncs; later level calls make up for a subscription or level table that was not
 * ready. Currency calls go through a lookup by name and booster calls through the item definition,
 * and a failed lookup ends in nothing paid, zero or false.
 */
#include "play/player/UserDataHandler.h"

#include "core/sdk/ZKit.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/hearts/HeartCurrency.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/items/CurrencyBoost.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "play/level/PreloadManager.h"
#include "play/player/LevelProgress.h"

namespace Emberlane {

using Zorvik::ZKit;
using Zorvik::Features::GameCurrency;
using Zorvik::Features::GameCurrencyManager;
using Zorvik::Features::Inventory::GameItem;
using Zorvik::Features::Inventory::InventoryManager;
using Zorvik::Platform::Log;

void UserDataHandler::OnEnable() {
    // An object being destroyed must not take over from a live handler.
    if (gameObject().IsDestroying()) return;
    SetHandler(*this, *this);
    ReadLevelIndex();
    ListenForSyncs();
}

void UserDataHandler::ListenForSyncs() {
    // Enabled before the boot installs the save handler, this listens from
    // the first use of the level on.
    if (!syncReload_.IsDisposed()) return;
    // A counter another device moved on is played from the next scene on, as
    // after a start; the scene under way keeps the level it is playing.
    syncReload_ = ZKit::SaveLoad::OnChangedBySync().Subscribe([this](const Zorvik::SaveHandlers::SavedKeys& keys) {
        // Only the scene id is noted here; the redraw itself waits for GetCurrentLevelIndex to be
        // called in another scene.
        if (keys.contains(LevelProgress::kCounterKey)) redrawAfterScene_ = engine().Scenes().ActiveScene().id;
    });
}

// With no level table yet, levelIndex_ stays as it was, and if empty it is filled on a later read.
void UserDataHandler::ReadLevelIndex() {
    if (const auto levels = PreloadManager::LevelCount())
        levelIndex_ = LevelProgress::PlayableIndex(ReadCounter(), *levels);
}

// Limits the value on reading without rewriting the save: with 20 levels a stored 25 reads as 20,
// all won. Before the table is in, only negative values are corrected.
int UserDataHandler::ReadCounter() {
    const int stored = ZKit::SaveLoad::Load(LevelProgress::kCounterKey, 0);
    const auto levels = PreloadManager::LevelCount();
    return levels ? LevelProgress::ClampCounter(stored, *levels) : std::max(stored, 0);
}

int UserDataHandler::GetCurrentLevelIndex(bool isTrueLevel) {
    ListenForSyncs();
    if (isTrueLevel) return ReadCounter();
    // After a sync during scene 3, reads in scene 3 keep their level and the first read in scene 4
    // draws again. The mark is cleared so that this happens once.
    if (redrawAfterScene_ && *redrawAfterScene_ != engine().Scenes().ActiveScene().id) {
        redrawAfterScene_.reset();
        ReadLevelIndex();
    }
    // The draw waits for the level table when it was not in at enable time.
    if (!levelIndex_) {
        const auto levels = PreloadManager::LevelCount();
        // This 0 is not stored, so the next call tries the table again.
        if (!levels) return 0;
        levelIndex_ = LevelProgress::PlayableIndex(ReadCounter(), *levels);
    }
    return *levelIndex_;
}

void UserDataHandler::SetCurrentLevelIndex(int levelIndex) {
    ListenForSyncs();
    const auto levels = PreloadManager::LevelCount();
    const int counter = levels ? LevelProgress::ClampCounter(levelIndex, *levels) : std::max(levelIndex, 0);
    ZKit::SaveLoad::Save(LevelProgress::kCounterKey, counter);
    ZKit::SaveLoad::ManualSync();
    // The counter and the level played part here: with 20 levels a counter of 20 is saved as 20,
    // while the level kept is a draw from 14 to 19.
    levelIndex_ = levels ? LevelProgress::PlayableIndex(counter, *levels) : counter;
    // The level was just drawn from the new counter, so a redraw still pending would only replace
    // it with another draw.
    redrawAfterScene_.reset();
}

// Logs a failed lookup, with `doing` as the start of the message, and returns null, so callers
// must test the result.
std::shared_ptr<GameCurrency> UserDataHandler::Currency(const std::string& name, const std::string& doing) {
    std::shared_ptr<GameCurrency> currency;
    if (GameCurrencyManager::TryGetCurrencyByName(name, currency) && currency) return currency;
    Log::Error(doing + " failed: no currency named " + name);
    return nullptr;
}

// The boost is worked out before the gain, so the currency receives a single final amount.
void UserDataHandler::Gain(const std::string& name, int value, const std::string& reason, bool includingBoost) {
    auto currency = Currency(name, "Adding " + name);
    if (!currency) return;
    currency->GainValue(includingBoost ? CalculateBoostedAmount(name, value) : value, reason);
}

void UserDataHandler::AddCoin(int value, const std::string& reason, bool includingBoost) {
    // Only gains are boosted. A value of -30 goes on to the payment below as 30.
    if (value > 0) return Gain(userCoin, value, reason, includingBoost);
    if (auto coin = Currency(userCoin, "Paying coins")) coin->PayValue(-value, reason);
}

bool UserDataHandler::TryPayCoin(int price, const std::string& reason) {
    // A negative price would pass the balance test below.
    if (price < 0) return false;
    auto coin = Currency(userCoin, "Paying coins");
    // The balance is tested first, so a price above it returns false without a payment being
    // tried.
    return coin && coin->Value() >= price && coin->PayValue(price, reason);
}

int UserDataHandler::GetCoin() {
    auto coin = Currency(userCoin, "Reading coins");
    return coin ? coin->Value() : 0;
}

int UserDataHandler::GetHeart() {
    std::shared_ptr<GameCurrency> heart;
    // Looks the currency up directly and not through Currency, so missing hearts read as 0 without
    // an error in the log.
    return GameCurrencyManager::TryGetCurrencyByName(userHeart, heart) && heart ? heart->Value() : 0;
}

void UserDataHandler::AddHeart(int value, const std::string& reason, bool includingBoost) {
    if (value >= 1) return Gain("Heart", value, reason, includingBoost);
    if (auto heart = Currency("Heart", "Paying hearts")) heart->PayValue(-value, reason);
}

bool UserDataHandler::ConsumeHeart(int value, const std::string& reason) {
    std::shared_ptr<GameCurrency> found;
    if (!GameCurrencyManager::TryGetCurrencyByName(userHeart, found) || !found) return false;
    // An unlimited period lets every payment through without spending.
    const auto* hearts = dynamic_cast<const HeartCurrency*>(found.get());
    // Has to come before the balance test, or a player with 0 hearts would be refused during an
    // unlimited period. If the currency is not a HeartCurrency, the cast gives null and the
    // ordinary test applies.
    if (hearts && hearts->HasUnlimitedHeart()) return found->PayValue(value, reason);
    if (found->Value() < value) return false;
    found->PayValue(value, reason);
    return true;
}

void UserDataHandler::AddStar(int value, const std::string& reason, bool includingBoost) {
    Gain(userStar, value, reason, includingBoost);
}

void UserDataHandler::AddBrick(int value, const std::string& reason, bool includingBoost) {
    Gain(userBrick, value, reason, includingBoost);
}

// Returns the item's definition, not the player's holding, so a result does not mean that any are
// held. Null for an unknown type or without an inventory.
std::shared_ptr<GameItem> UserDataHandler::Booster(BoosterType type) const {
    const std::string* id = nullptr;
    switch (type) {
        case BoosterType::AutoPack: id = &autoPackBooster; break;
        case BoosterType::Shuffle: id = &shuffleBooster; break;
        case BoosterType::TimeFreeze: id = &timeFreezeBooster; break;
        case BoosterType::Defrost: id = &defrostBooster; break;
    }
    InventoryManager* inventory = InventoryManager::Instance();
    return id && inventory ? inventory->GetItemDefinitionById(*id) : nullptr;
}

int UserDataHandler::GetBoostAmount(BoosterType boosterType) {
    // What the inventory holds, the same count UseBooster can spend.
    const auto item = Booster(boosterType);
    // Instance() needs no test of its own here: Booster returns an item only when there is an
    // inventory.
    const auto held = item ? InventoryManager::Instance()->GetItemById(item->ItemId()) : nullptr;
    return held ? held->Quantity() : 0;
}

bool UserDataHandler::UseBooster(BoosterType boosterType, int amount, const std::string&) {
    const auto item = Booster(boosterType);
    // Through the inventory, so that the use is saved.
    return item && InventoryManager::Instance()->UseItem(item->ItemId(), amount);
}

void UserDataHandler::AddBooster(BoosterType boosterType, int amount, const std::string&) {
    // Needs just the definition, so a booster the player holds none of can be added too.
    if (const auto item = Booster(boosterType)) InventoryManager::AddItem(*item, amount);
}

int UserDataHandler::CalculateBoostedAmount(const std::string& currencyName, int originalAmount) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) {
        Log::Error(Zorvik::Platform::TextFormat::Format("Error calculating boosted amount for {0}: no inventory",
                                                        currencyName));
        // The gain is still paid, only without a boost.
        return originalAmount;
    }
    int amount = originalAmount;
    // Boosts build on one another, each taking the previous result: two that double would turn 10
    // into 20 and then 40. Those with none left are passed over.
    for (const auto& boost : inventory->GetItemsByType<CurrencyBoost>())
        if (boost && boost->Quantity() > 0 && boost->AffectsCurrency(currencyName))
            amount = boost->CalculateBoostedAmount(amount);
    return amount;
}

}  // namespace Emberlane
