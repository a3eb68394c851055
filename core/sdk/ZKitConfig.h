#pragma once

#include "platform/assets/DataAsset.h"

namespace Zorvik {

// The feature switches read by the boot composition.
class ZKitConfig final : public Platform::DataAsset {
public:
    bool enableGameCurrency = true;
    bool enableDailyReward = true;
    bool enablePiggyBank = true;
    bool enableStarChest = true;
    bool enableNotification = true;
    bool enableGameServices = true;

protected:
    void Read(const Platform::AssetReader& in) override;
};

}  // namespace Zorvik
