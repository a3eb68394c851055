#pragma once

#include <vector>

#include "economy/inventory/ConsumableEffect.h"
#include "economy/inventory/GameItem.h"

namespace Zorvik::Features::Inventory {

// An item with a list of effects, applied (logged) when it is used.
class ConsumableItem : public GameItem {
public:
    // Editor fields.
    float duration = 0;
    int charges = 1;
    bool isInstantEffect = true;
    std::vector<ConsumableEffect> effects;

    // Applies the effects only when the units are there to remove, then
    // removes them; the base Apply hook does not run.
    bool UseItem(int amount, const std::string& reason) override;

    float Duration() const { return duration; }
    int Charges() const { return charges; }
    bool IsInstantEffect() const { return isInstantEffect; }
    const std::vector<ConsumableEffect>& Effects() const { return effects; }

protected:
    void Read(const Platform::AssetReader& in) override;
    std::shared_ptr<GameItem> NewInstance() const override { return std::make_shared<ConsumableItem>(); }
    void CopyFieldsFrom(const GameItem& from) override;

private:
    void ApplyEffects() const;
};

}  // namespace Zorvik::Features::Inventory
