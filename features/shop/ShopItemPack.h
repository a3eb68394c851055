#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sdk/BaseGameData.h"
#include "economy/currency/ISavableData.h"
#include "economy/rewards/IRewardable.h"
#include "features/rewards/RewardEntries.h"
#include "platform/2d/Sprite.h"
#include "platform/assets/AssetRef.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Features::Shop {

// A shop pack: rewards under a name, a picture and a description, with a
// price, a rule for whether it can be bought now, and a persistent count of
// how often it was granted ("ShopItemPack_RewardCount_" + name). The boot's
// load pass reads the count of preloaded packs; any other pack reads it on
// first use.
class ShopItemPack : public BaseGameData, public ISavableData {
public:
    static constexpr const char* kKeyPrefix = "ShopItemPack_RewardCount_";

    std::string itemName;
    Platform::AssetRef<Platform::Sprite> itemImage;
    std::string description;

    // Reads the grant count, and again when a synchronisation changes it.
    void LoadData() override;
    std::string SaveKey() const override { return kKeyPrefix + itemName; }
    void Initialize() override {}
    virtual std::string Name() const { return itemName; }
    virtual std::shared_ptr<Platform::Sprite> ItemImage() const { return itemImage.Shared(); }
    virtual std::string GetPricing() const { return {}; }
    // Grants every reward in order, counts and saves the grant, shows the
    // rewards popup; false, granting nothing, when a reward cannot be
    // granted now (nothing counted or shown then).
    virtual bool Reward();
    // Whether every reward can be granted now.
    bool CanReward();
    virtual std::string GetValue() const { return description; }
    virtual bool Purchase() = 0;
    virtual bool CanPurchase() const = 0;

    int RewardCount();
    // The rewards, made on first use once the currencies and items are loaded.
    const std::vector<std::shared_ptr<Rewards::IRewardable>>& GetRewardItem();
    // Replaces the rewards (tests and tools).
    void SetRewardItem(std::vector<std::shared_ptr<Rewards::IRewardable>> rewards);

protected:
    void Read(const Platform::AssetReader& in) override;
    // True, with a warning ending in `outcome` and the player told why
    // (Rewards::RewardRefusal), when a reward cannot be granted now.
    bool Refused(const char* outcome);

private:
    void ReadCount();

    Rewards::RewardEntries entries_;
    bool made_ = false;
    std::vector<std::shared_ptr<Rewards::IRewardable>> rewards_;
    bool countLoaded_ = false;
    int rewardCount_ = 0;
    Platform::Subscription syncReload_;
};

}  // namespace Zorvik::Features::Shop
