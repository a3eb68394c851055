#pragma once

#include <memory>
#include <string>

#include "economy/inventory/GameItem.h"
#include "economy/rewards/IRewardable.h"

namespace Zorvik::Features::Rewards {

// A number of one item, added to the inventory.
class GameItemReward final : public IRewardable {
public:
    static constexpr const char* kTypeName = "Zorvik.Features.Rewards.GameItemReward";

    std::shared_ptr<Inventory::GameItem> gameItem;
    int amount = 0;

    GameItemReward() = default;
    GameItemReward(std::shared_ptr<Inventory::GameItem> gameItem, int amount);

    std::shared_ptr<Platform::Sprite> Icon() const override;
    int Amount() const override { return amount; }
    // "<item id> x <amount>".
    std::string Description() const override;
    // Adds to the inventory (which saves), then the callback with the
    // amount; false, with a warning and no callback, when the inventory
    // takes none (an unknown id, no room, a full stack).
    bool Reward(std::function<void(int)> onRewarded) override;
    bool CanReward() const override;
    // "You can't hold more <item's name>" while the inventory has no room for
    // the amount; empty otherwise.
    std::string RefusalMessage() const override;
    const std::shared_ptr<Inventory::GameItem>& GetGameItem() const { return gameItem; }

    std::string Serialize() const;
    // Takes the inventory's loaded kind of the record's id.
    void Deserialize(const std::string& data);
};

}  // namespace Zorvik::Features::Rewards
