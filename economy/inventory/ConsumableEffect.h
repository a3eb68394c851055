/*
 * Describes one effect of a consumable as plain data: a type, a number and a stat name. The table
 * beside the enum ties each type to its text, and EffectTypeName searches it.
 */
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/assets/AssetReader.h"

namespace Zorvik::Features::Inventory {

enum class EffectType {
    Health = 0,
    Mana = 1,
    Stamina = 2,
    AttackBoost = 3,
    DefenseBoost = 4,
    SpeedBoost = 5,
    ExperienceBoost = 6,
    GoldBoost = 7,
    Custom = 8
};

// A new enumerator needs a row here and a larger array size. Without the row its name reads as
// "Unknown". The span stays valid for the whole run because the array is static.
inline std::span<const Platform::EnumName<EffectType>> EnumNames(EffectType) {
    static constexpr std::array<Platform::EnumName<EffectType>, 9> kNames = {{
        {"Health", EffectType::Health},
        {"Mana", EffectType::Mana},
        {"Stamina", EffectType::Stamina},
        {"AttackBoost", EffectType::AttackBoost},
        {"DefenseBoost", EffectType::DefenseBoost},
        {"SpeedBoost", EffectType::SpeedBoost},
        {"ExperienceBoost", EffectType::ExperienceBoost},
        {"GoldBoost", EffectType::GoldBoost},
        {"Custom", EffectType::Custom},
    }};
    return kNames;
}

// The name of an effect type, as asset files and the log write it.
std::string_view EffectTypeName(EffectType type);

// One effect of a consumable item.
class ConsumableEffect {
public:
    // Until Read fills it, an effect is Health with a value of 0 and no target stat.
    EffectType effectType = EffectType::Health;
    float value = 0;
    std::string targetStat;

    EffectType GetEffectType() const { return effectType; }
    float Value() const { return value; }
    const std::string& TargetStat() const { return targetStat; }

    void Read(const Platform::AssetReader& in);
};

}  // namespace Zorvik::Features::Inventory
