/*
 * Loads a reward's currency reference and amount from an asset's named fields.
 */
#include "economy/currency/GameReward.h"

#include "platform/assets/AssetReader.h"

namespace Zorvik::Features {

void GameReward::Read(const Platform::AssetReader& in) {
    in.Read("currency", currency);
    in.Read("amount", amount);
}

}  // namespace Zorvik::Features
