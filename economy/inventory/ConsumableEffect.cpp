/*
 * Reads one effect from its asset and finds the name of its type in the table.
 */
#include "economy/inventory/ConsumableEffect.h"

namespace Zorvik::Features::Inventory {

std::string_view EffectTypeName(EffectType type) {
    // The argument only selects the overload; its value is not used there.
    for (const auto& [name, value] : EnumNames(type))
        if (value == type) return name;
    return "Unknown";
}

void ConsumableEffect::Read(const Platform::AssetReader& in) {
    in.Read("effectType", effectType);
    in.Read("value", value);
    in.Read("targetStat", targetStat);
}

}  // namespace Zorvik::Features::Inventory
