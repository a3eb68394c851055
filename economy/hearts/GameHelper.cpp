/*
 * Finds the heart currency in the registry by name and type, and answers both period questions
 * through that one lookup, so a missing currency reads as no period.
 */
#include "economy/hearts/GameHelper.h"

#include "economy/currency/GameCurrencyManager.h"
#include "economy/hearts/HeartCurrency.h"

namespace Emberlane {

std::shared_ptr<HeartCurrency> GameHelper::FindHeartCurrency() {
    std::shared_ptr<Zorvik::Features::GameCurrency> found;
    if (!Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Heart", found)) return nullptr;
    // The cast gives null when the name belongs to a currency of another type.
    return std::dynamic_pointer_cast<HeartCurrency>(found);
}

bool GameHelper::HasUnlimitedHeart() {
    auto hearts = FindHeartCurrency();
    return hearts && hearts->HasUnlimitedHeart();
}

int GameHelper::GetUnlimitedHeartTimeRemaining() {
    auto hearts = FindHeartCurrency();
    return hearts ? hearts->GetUnlimitedTimeRemaining() : 0;
}

}  // namespace Emberlane
