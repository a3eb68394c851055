/*
 * Fills the feature switches from an asset reader, each under a key spelled like its member, after
 * the base class has read its part.
 */
#include "core/sdk/ZKitConfig.h"

#include "platform/assets/AssetReader.h"

namespace Zorvik {

void ZKitConfig::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("enableGameCurrency", enableGameCurrency);
    in.Read("enableDailyReward", enableDailyReward);
    in.Read("enablePiggyBank", enablePiggyBank);
    in.Read("enableStarChest", enableStarChest);
    in.Read("enableNotification", enableNotification);
    in.Read("enableGameServices", enableGameServices);
}

}  // namespace Zorvik
