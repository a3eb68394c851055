/*
 * Serves player data from plain int fields, with nothing loaded or saved. Enabling registers the
 * object as both handler and owner, so the registration lasts no longer than the object. The level
 * to play is drawn in Start and on each set, then kept, so that repeated reads agree.
 */
#include "play/player/TestDataHandler.h"

#include "platform/object/GameObject.h"
#include "play/level/PreloadManager.h"
#include "play/player/LevelProgress.h"
#include "play/player/UserDataHandler.h"

namespace Emberlane {

void TestDataHandler::OnEnable() {
    // An object on its way out must not displace a live handler.
    if (!gameObject().IsDestroying()) UserDataHandlers::SetHandler(*this, *this);
}

void TestDataHandler::Start() {
    // Without a level table the count is 0, and PlayableIndex then answers 0.
    levelIndex_ = LevelProgress::PlayableIndex(LevelIndex, PreloadManager::LevelCount().value_or(0));
}

void TestDataHandler::SetCurrentLevelIndex(int levelIndex) {
    LevelIndex = levelIndex;
    levelIndex_ = LevelProgress::PlayableIndex(levelIndex, PreloadManager::LevelCount().value_or(0));
}

bool TestDataHandler::TryPayCoin(int price, const std::string&) {
    // A negative price would pass the balance test and add coins.
    if (price < 0 || Coin < price) return false;
    Coin -= price;
    return true;
}

bool TestDataHandler::ConsumeHeart(int value, const std::string&) {
    if (Heart < value) return false;
    Heart -= value;
    return true;
}

// The one mapping from type to field, shared by the three booster methods; null for a value
// outside the enum.
int* TestDataHandler::Field(BoosterType type) {
    switch (type) {
        case BoosterType::AutoPack: return &AutoPackBooster;
        case BoosterType::Shuffle: return &ShuffleBooster;
        case BoosterType::TimeFreeze: return &TimeFreezeBooster;
        case BoosterType::Defrost: return &DefrotsFreezeBooster;
    }
    return nullptr;
}

int TestDataHandler::GetBoostAmount(BoosterType boosterType) {
    const int* field = Field(boosterType);
    return field ? *field : 0;
}

bool TestDataHandler::UseBooster(BoosterType boosterType, int amount, const std::string&) {
    int* field = Field(boosterType);
    if (!field || amount <= 0 || *field < amount) return false;
    *field -= amount;
    return true;
}

void TestDataHandler::AddBooster(BoosterType boosterType, int amount, const std::string&) {
    if (int* field = Field(boosterType)) *field += amount;
}

}  // namespace Emberlane
