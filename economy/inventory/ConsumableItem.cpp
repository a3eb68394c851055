/*
 * Extends the item with effects that run on use, and carries its extra fields through loading and
 * cloning. Each override that loads or copies calls the base first, so the shared fields are
 * covered too.
 */
#include "economy/inventory/ConsumableItem.h"

#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

namespace Zorvik::Features::Inventory {

using Platform::TextFormat;

void ConsumableItem::Read(const Platform::AssetReader& in) {
    GameItem::Read(in);
    in.Read("duration", duration);
    in.Read("charges", charges);
    in.Read("isInstantEffect", isInstantEffect);
    in.Read("effects", effects);
}

void ConsumableItem::CopyFieldsFrom(const GameItem& from) {
    GameItem::CopyFieldsFrom(from);
    // A source of another kind hands over only the base fields.
    if (auto* c = dynamic_cast<const ConsumableItem*>(&from)) {
        duration = c->duration;
        charges = c->charges;
        isInstantEffect = c->isInstantEffect;
        effects = c->effects;
    }
}

bool ConsumableItem::UseItem(int amount, const std::string& reason) {
    // RemoveItem makes the same test, but too late here: the effects run before the removal, so
    // they must not start for units that are missing.
    if (amount <= 0 || Quantity() < amount) return false;
    ApplyEffects();
    return RemoveItem(amount, reason);
}

// Runs once per use, whatever the amount.
void ConsumableItem::ApplyEffects() const {
    Platform::Log::Info(
        TextFormat::Format("Using consumable: {0} with {1} effects", itemName, static_cast<int>(effects.size())));
    for (const auto& effect : effects)
        Platform::Log::Info(TextFormat::Format("- Applying effect: {0} with value {1}",
                                               EffectTypeName(effect.effectType), effect.value));
}

}  // namespace Zorvik::Features::Inventory
